// SPDX-License-Identifier: GPL-3.0-or-later
// The board's fixed pixel layout: slot places and centres, corner points, the rim, the tray and marker sizes.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

namespace tessaloop {

inline constexpr int piece_count = 13;   // pieces are numbered 1..13
inline constexpr int slot_count = 13;    // slots are numbered 1..13
inline constexpr int corner_count = 6;   // corners (spike positions) 1..6, clockwise from the top

// Numbers that name a piece or a slot; 0 means none.
constexpr bool IsPiece(int n) { return n >= 1 && n <= piece_count; }
constexpr bool IsSlot(int n) { return n >= 1 && n <= slot_count; }

// Base constants of the slot grid.
inline constexpr int grid_origin_x = 20;       // slot_left of slot 5
inline constexpr int grid_origin_y = 30;       // slot_top of slots 1..4
inline constexpr int slot_pitch_x = 136;       // centre to centre within a row
inline constexpr int slot_pitch_y = 120;       // row to row
inline constexpr int half_piece_size = 100;    // a piece view is 200 x 200; also the landing tolerance
inline constexpr int piece_view_size = 2 * half_piece_size;
inline constexpr int corner_radius = 80;       // slot centre to each corner point
inline constexpr int centre_disc_radius = 50;  // slot circle; a press this close to a centre drags

// The rim and the collision marker.
inline constexpr float rim_radius = 64.0f;
inline constexpr int rim_width = 9;
inline constexpr int rim_colour_red = 133, rim_colour_green = 106, rim_colour_blue = 86;
inline constexpr int error_circle_radius = 12;
inline constexpr int error_circle_diameter = 2 * error_circle_radius;
inline constexpr int error_circle_pen = 10;
inline constexpr int error_circle_half_pen = error_circle_pen / 2;
inline constexpr int error_circle_view_size = error_circle_diameter + error_circle_pen;

struct Rect { int left, top, right, bottom; };
inline constexpr Rect centre_mark_rect{88, 88, 112, 112};  // in a piece view's own coordinates

inline constexpr int board_size = 1000;

// The marks of playing with the keys: a ring around the chosen piece, and one around the slot the digits chose.
inline constexpr int focus_mark_size = 224;
inline constexpr int slot_cursor_size = 128;

// The window's client area: every position of the game is given in it, in units that the window shows scaled.
inline constexpr int client_width = 1440;
inline constexpr int client_height = 860;
inline constexpr int title_bar_allowance = 32;  // room left for a title bar the window system has yet to report

// The controls beside the board: the player selector, the buttons and the notes under them all lie right of
// `controls_left` and above `controls_bottom`.
inline constexpr int controls_left = 704;
inline constexpr int controls_bottom = 476;

// The largest scale at which the whole client area fits `width` x `height` pixels, never above 1.
constexpr double FittingScale(int width, int height)
{
    const double across = double(width) / client_width, down = double(height) / client_height;
    return std::min({1.0, across, down});
}

// The tray: two rows of piece views along the bottom of the window.
inline constexpr int tray_top = 460;
inline constexpr int tray_cell_size = 200;

// Slot places (a seated piece view's Left and Top), row by row: 4, 5, 4 slots.
constexpr int slot_left(int slot)
{
    if (slot >= 5 && slot <= 9)
        return grid_origin_x + (slot - 5) * slot_pitch_x;
    const int i = slot <= 4 ? slot - 1 : slot - 10;
    return grid_origin_x + slot_pitch_x / 2 + i * slot_pitch_x;
}

constexpr int slot_top(int slot)
{
    const int row = slot <= 4 ? 0 : slot <= 9 ? 1 : 2;
    return grid_origin_y + row * slot_pitch_y;
}

constexpr int slot_centre_x(int slot) { return slot_left(slot) + half_piece_size; }
constexpr int slot_centre_y(int slot) { return slot_top(slot) + half_piece_size; }

struct Point {
    int x = 0, y = 0;
    bool operator==(const Point &) const = default;
};

// The sixteen cells around the slots; the board's rim arcs are drawn around them.
inline constexpr int rim_centre_count = 16;
constexpr Point rim_centre(int n)
{
    constexpr int above = slot_centre_y(5) - 2 * slot_pitch_y;
    constexpr int below = slot_centre_y(5) + 2 * slot_pitch_y;
    if (n >= 1 && n <= 5)
        return {slot_centre_x(n + 4), above};
    if (n >= 12 && n <= 16)
        return {slot_centre_x(n - 7), below};
    switch (n) {
    case 6: return {slot_centre_x(6) - 2 * slot_pitch_x, slot_centre_y(6)};
    case 7: return {slot_centre_x(9) + slot_pitch_x, slot_centre_y(9)};
    case 8: return {slot_centre_x(1) - slot_pitch_x, slot_centre_y(1)};
    case 9: return {slot_centre_x(1) - slot_pitch_x, slot_centre_y(1) + 2 * slot_pitch_y};
    case 10: return {slot_centre_x(4) + slot_pitch_x, slot_centre_y(4)};
    case 11: return {slot_centre_x(4) + slot_pitch_x, slot_centre_y(4) + 2 * slot_pitch_y};
    default: return {0, 0};
    }
}

// Direction of corner k from a cell's centre, in radians, clockwise on screen from the x axis.
inline double corner_angle(int corner)
{
    return ((corner - 1) * 60 - 90) * M_PI / 180.0;
}

// Home place of a piece in the tray (its view's Left and Top).
constexpr Point home_place(int piece)
{
    return piece <= 7 ? Point{(piece - 1) * tray_cell_size, tray_top}
                      : Point{(piece - 8) * tray_cell_size, tray_top + tray_cell_size};
}

// Rounding used for every angle and position: halves go to the even neighbour.
inline int round_half_even(double value)
{
    const double r = std::round(value);
    if (std::fabs(value - std::trunc(value)) == 0.5)
        return static_cast<int>(2.0 * std::round(value / 2.0));
    return static_cast<int>(r);
}

} // namespace tessaloop
