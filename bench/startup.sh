#!/usr/bin/env bash
# The program's start-up against two yardsticks: an empty Qt window and a
# window of the same size showing one line of Chinese in the program's face.
# The three probes start the same way (offscreen, or under Xvfb with
# DISPLAY_MODE=xvfb, which needs the xvfb package), in turn, RUNS times after
# a warm-up; each run is timed from its start to its exit, which follows the
# window's first expose. Prints the median of each and the medians of the
# pairwise ratios.
#
#   bench/startup.sh [BUILD_DIR] [RUNS]      (defaults: build 30)
set -euo pipefail

build=${1:-build}
runs=${2:-30}
bin=$build/bin

if [ "${DISPLAY_MODE:-offscreen}" = xvfb ] && [ -z "${LANSHU_BENCH_IN_XVFB:-}" ]; then
    exec env LANSHU_BENCH_IN_XVFB=1 xvfb-run -a -s '-screen 0 1024x768x24' "$0" "$@"
fi
[ "${DISPLAY_MODE:-offscreen}" = xvfb ] || export QT_QPA_PLATFORM=offscreen

for probe in startup_probe empty_window_probe text_window_probe; do
    if [ ! -x "$bin/$probe" ]; then
        echo "missing $bin/$probe: cmake --build $build --target startup_probe empty_window_probe text_window_probe" >&2
        exit 1
    fi
done

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$bin/startup_probe" --prepare "$dir" >/dev/null

# Seconds of one run, read from bash's own clock (no extra process in the interval).
run() {
    local t0=$EPOCHREALTIME
    "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
    local t1=$EPOCHREALTIME
    echo "$t0 $t1" | awk '{ printf "%.6f\n", $2 - $1 }'
}

for _ in 1 2; do
    run "$bin/startup_probe" "$dir" >/dev/null
    run "$bin/empty_window_probe" >/dev/null
    run "$bin/text_window_probe" >/dev/null
done

a=() b=() c=()
for ((i = 0; i < runs; i++)); do
    a+=("$(run "$bin/startup_probe" "$dir")")
    b+=("$(run "$bin/empty_window_probe")")
    c+=("$(run "$bin/text_window_probe")")
done

printf '%s\n' "${a[@]}" >"$dir/a"
printf '%s\n' "${b[@]}" >"$dir/b"
printf '%s\n' "${c[@]}" >"$dir/c"
paste "$dir/a" "$dir/b" "$dir/c" | awk -v mode="${DISPLAY_MODE:-offscreen}" '
    function median(v, n,   i, j, t) {
        for (i = 2; i <= n; i++) { t = v[i]; for (j = i - 1; j >= 1 && v[j] > t; j--) v[j + 1] = v[j]; v[j + 1] = t }
        return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
    }
    { n++; a[n] = $1; b[n] = $2; c[n] = $3; r[n] = $1 / $2; q[n] = $1 / $3 }
    END {
        printf "mode %s, %d runs each\n", mode, n
        printf "main window start-up      median %.1f ms\n", median(a, n) * 1000
        printf "empty window              median %.1f ms\n", median(b, n) * 1000
        printf "one line of Chinese       median %.1f ms\n", median(c, n) * 1000
        printf "ratio to the empty window median %.2f\n", median(r, n)
        printf "ratio to the Chinese line median %.2f\n", median(q, n)
    }'
