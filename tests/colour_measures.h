// SPDX-License-Identifier: GPL-3.0-or-later
// Measures of colour for the tests: contrast as the accessibility guidelines define it, colour vision without one
// kind of cone, and the difference two colours show to the eye.
#pragma once

#include <QColor>

#include <algorithm>
#include <array>
#include <cmath>

namespace colour_measures {

inline double Linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline int Encoded(double linear)
{
    const double c = std::clamp(linear, 0.0, 1.0);
    return int(std::lround(255 * (c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055)));
}

// The relative luminance of a colour, and the contrast ratio of two (WCAG 2).
inline double Luminance(QRgb colour)
{
    return 0.2126 * Linear(qRed(colour)) + 0.7152 * Linear(qGreen(colour)) + 0.0722 * Linear(qBlue(colour));
}

inline double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A colour as a player lacking one kind of cone sees it: Machado, Oliveira and Fernandes, "A Physiologically-based
// Model for Simulation of Color Vision Deficiency" (IEEE TVCG 15(6), 2009), their matrices at severity 1.0, applied
// to linear RGB.
enum class Vision { Protanopia, Deuteranopia, Tritanopia };
using Matrix = std::array<std::array<double, 3>, 3>;
inline constexpr Matrix protanopia{{{0.152286, 1.052583, -0.204868},
                                    {0.114503, 0.786281, 0.099216},
                                    {-0.003882, -0.048116, 1.051998}}};
inline constexpr Matrix deuteranopia{{{0.367322, 0.860646, -0.227968},
                                      {0.280085, 0.672501, 0.047413},
                                      {-0.011820, 0.042940, 0.968881}}};
inline constexpr Matrix tritanopia{{{1.255528, -0.076749, -0.178779},
                                    {-0.078411, 0.930809, 0.147602},
                                    {0.004733, 0.691367, 0.303900}}};

inline QRgb Simulated(QRgb colour, Vision vision)
{
    const Matrix &m = vision == Vision::Protanopia     ? protanopia
                      : vision == Vision::Deuteranopia ? deuteranopia
                                                       : tritanopia;
    const std::array<double, 3> in{Linear(qRed(colour)), Linear(qGreen(colour)), Linear(qBlue(colour))};
    std::array<int, 3> out{};
    for (int row = 0; row < 3; ++row)
        out[row] = Encoded(m[row][0] * in[0] + m[row][1] * in[1] + m[row][2] * in[2]);
    return qRgb(out[0], out[1], out[2]);
}

// CIELAB under D65, from sRGB.
struct Lab {
    double l, a, b;
};

inline Lab ToLab(QRgb colour)
{
    const double r = Linear(qRed(colour)), g = Linear(qGreen(colour)), b = Linear(qBlue(colour));
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// The CIEDE2000 colour difference (Sharma, Wu and Dalal, Color Research and Application 30(1), 2005).
inline double DeltaE2000(Lab p, Lab q)
{
    const double pi = M_PI, degree = pi / 180;
    const double c_bar = (std::hypot(p.a, p.b) + std::hypot(q.a, q.b)) / 2;
    const double c7 = std::pow(c_bar, 7), g = 0.5 * (1 - std::sqrt(c7 / (c7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * p.a, a2 = (1 + g) * q.a;
    const double c1 = std::hypot(a1, p.b), c2 = std::hypot(a2, q.b);
    const auto hue = [&](double a, double b) {
        if (a == 0 && b == 0)
            return 0.0;
        const double h = std::atan2(b, a);
        return h < 0 ? h + 2 * pi : h;
    };
    const double h1 = hue(a1, p.b), h2 = hue(a2, q.b);
    const double dl = q.l - p.l, dc = c2 - c1;
    double dh = 0;
    if (c1 * c2 != 0) {
        dh = h2 - h1;
        if (dh > pi)
            dh -= 2 * pi;
        else if (dh < -pi)
            dh += 2 * pi;
    }
    const double dhh = 2 * std::sqrt(c1 * c2) * std::sin(dh / 2);
    const double l_bar = (p.l + q.l) / 2, cp_bar = (c1 + c2) / 2;
    double h_bar = h1 + h2;
    if (c1 * c2 != 0) {
        if (std::fabs(h1 - h2) <= pi)
            h_bar = (h1 + h2) / 2;
        else
            h_bar = h1 + h2 < 2 * pi ? (h1 + h2 + 2 * pi) / 2 : (h1 + h2 - 2 * pi) / 2;
    }
    const double t = 1 - 0.17 * std::cos(h_bar - 30 * degree) + 0.24 * std::cos(2 * h_bar)
                   + 0.32 * std::cos(3 * h_bar + 6 * degree) - 0.20 * std::cos(4 * h_bar - 63 * degree);
    const double d_theta = 30 * degree * std::exp(-std::pow((h_bar / degree - 275) / 25, 2));
    const double cp7 = std::pow(cp_bar, 7), rc = 2 * std::sqrt(cp7 / (cp7 + std::pow(25.0, 7)));
    const double sl = 1 + 0.015 * std::pow(l_bar - 50, 2) / std::sqrt(20 + std::pow(l_bar - 50, 2));
    const double sc = 1 + 0.045 * cp_bar, sh = 1 + 0.015 * cp_bar * t;
    const double rt = -std::sin(2 * d_theta) * rc;
    return std::sqrt(std::pow(dl / sl, 2) + std::pow(dc / sc, 2) + std::pow(dhh / sh, 2)
                     + rt * (dc / sc) * (dhh / sh));
}

inline double DeltaE2000(QRgb first, QRgb second)
{
    return DeltaE2000(ToLab(first), ToLab(second));
}

} // namespace colour_measures
