#!/usr/bin/env bash
# Builds the libFuzzer targets (preset "fuzz", clang with the address and undefined-behaviour sanitizers) and
# runs each for the given number of seconds, from the committed seeds in fuzz/corpus/<target>/. New inputs go
# to build-fuzz/corpus/<target>/, crashes to build-fuzz/artifacts/<target>/. Without clang it says so and
# stops with status 0, so a machine without it still runs the rest of CI.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 4)}
targets=(template_loader save_open input_script text_layout island_tool)
if ! command -v clang++ >/dev/null 2>&1; then
    echo "fuzz: skipped, clang++ is not installed (the fuzz targets need clang's libFuzzer)"
    exit 0
fi
cmake --preset fuzz >build-fuzz.log 2>&1 || { cat build-fuzz.log; exit 1; }
cmake --build build-fuzz -j "$jobs" --target "${targets[@]/#/fuzz_}" >>build-fuzz.log 2>&1 ||
    { tail -50 build-fuzz.log; exit 1; }
mv build-fuzz.log build-fuzz/build.log
status=0
for target in "${targets[@]}"; do
    corpus=build-fuzz/corpus/$target
    artifacts=build-fuzz/artifacts/$target/
    mkdir -p "$corpus" "$artifacts"
    log=build-fuzz/$target.log
    if build-fuzz/fuzz/fuzz_"$target" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 \
        -rss_limit_mb=4096 -artifact_prefix="$artifacts" "$corpus" "fuzz/corpus/$target" >"$log" 2>&1; then
        runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
        echo "fuzz: $target: $runs runs in ${seconds} s, no findings"
    else
        status=1
        echo "fuzz: $target: FOUND a fault, input kept in $artifacts (log: $log)"
        grep -m 20 -E 'ERROR|SUMMARY|runtime error|#[0-9]+ ' "$log" || tail -30 "$log"
    fi
done
exit $status
