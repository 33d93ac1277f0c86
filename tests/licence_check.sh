#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file of the project says its licence in one of its first two lines, as an SPDX identifier.
# Usage: licence_check.sh <the project's folder>
set -euo pipefail
cd "$1"
missing=0
while IFS= read -r file; do
    if ! head -n 2 "$file" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later'; then
        echo "no licence line: $file"
        missing=1
    fi
done < <(git ls-files -- '*.cpp' '*.h' '*CMakeLists.txt' '*.sh' '.ci/run')
exit $missing
