#!/usr/bin/env bash
# The hit table with many extra rows: the first 进入分析 with ROWS rows in
# cjlbk1.dat (read twice at start-up) against the same without them, RUNS
# times each in turn. Prints the medians of the time and of what the heap and
# the resident set grew by, and the rows' share: the difference of the two,
# also as a multiple of the bytes read for them (the file twice), and the
# bytes the list's model holds itself.
#
#   bench/report_lists.sh [BUILD_DIR] [RUNS] [ROWS]   (defaults: build 9 100000)
set -euo pipefail

build=${1:-build}
runs=${2:-9}
rows=${3:-100000}
bin=$build/bin
for probe in startup_probe report_list_probe; do
    if [ ! -x "$bin/$probe" ]; then
        echo "missing $bin/$probe: cmake --build $build --target startup_probe report_list_probe" >&2
        exit 1
    fi
done
export QT_QPA_PLATFORM=offscreen

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$bin/startup_probe" --prepare "$dir" >/dev/null
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$dir}

"$bin/report_list_probe" "$dir" "$rows" >/dev/null  # warm-up
for ((i = 0; i < runs; i++)); do
    "$bin/report_list_probe" "$dir" "$rows"
    "$bin/report_list_probe" "$dir" 0
done | awk -v rows="$rows" '
    function median(v, n,   i, j, t) {
        for (i = 2; i <= n; i++) { t = v[i]; for (j = i - 1; j >= 1 && v[j] > t; j--) v[j + 1] = v[j]; v[j + 1] = t }
        return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
    }
    $2 == rows {
        n++; bytes = $4; ms[n] = $6; heap[n] = $8; rss[n] = $10; model[n] = $12; shown = $14
    }
    $2 == 0    { m++; ms0[m] = $6; heap0[m] = $8; rss0[m] = $10 }
    END {
        read = 2 * bytes / 1048576
        printf "%d runs each; %d extra rows, %d bytes, read twice: %.2f MiB\n", n, rows, bytes, read
        printf "rows in 超级列表框1                %7d\n", shown
        printf "first 进入分析 with the rows      median %7.1f ms\n", median(ms, n)
        printf "first 进入分析 without them       median %7.1f ms\n", median(ms0, m)
        h = median(heap, n) - median(heap0, m); r = median(rss, n) - median(rss0, m)
        printf "heap the rows take               %7.1f MiB (%.1f x the bytes read)\n", h, h / read
        printf "resident set the rows take       %7.1f MiB (%.1f x the bytes read)\n", r, r / read
        d = median(model, n)
        printf "the list model\x27s own bytes       %7.1f MiB (%.1f x the bytes read)\n", d, d / read
    }'
