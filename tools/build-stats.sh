#!/usr/bin/env bash
# What the last build of a build folder cost, read from its .ninja_log: compile time
# summed over every translation unit (CPU time when the machine was not oversubscribed),
# split by target group, link time, and the slowest translation units.
#
#   tools/build-stats.sh [BUILD_DIR | path/to/.ninja_log] [COUNT]
#
# BUILD_DIR defaults to build/ (or $KV_BUILD_DIR); COUNT, the length of the slowest
# list, to 20. For a fair per-file list, build cold without ccache and without unity
# batches: CCACHE_DISABLE=1 and -DKV_UNITY=OFF in a fresh folder.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
where=${1:-${KV_BUILD_DIR:-$here/build}}
count=${2:-20}
log=$where
if [ -d "$where" ]; then log=$where/.ninja_log; fi
if [ ! -f "$log" ]; then
    echo "no .ninja_log at $log: build first" >&2
    exit 1
fi

# A rebuilt output appears again further down the log, so the last line of each output
# wins; one command with several outputs writes one line per output with the same hash,
# and is counted once.
dir="" root=$here
if [ -d "$where" ]; then
    dir=$(cd "$where" && pwd)
    root=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$dir/CMakeCache.txt" 2>/dev/null || true)
fi
awk -F'\t' -v count="$count" -v dir="$dir" -v root="$root" '
function group(path) {
    if (path ~ /(^|\/)CMakeFiles\/kvgame\.dir\//) return "library"
    if (path ~ /(^|\/)CMakeFiles\/kvtests\.dir\//) return "tests"
    if (path ~ /(^|\/)CMakeFiles\/kvbench\.dir\//) return "benchmarks"
    return "tools"
}
function source_of(path,   s, batch, line, first, n) {
    s = path
    sub(/^.*CMakeFiles\/[^\/]*\.dir\//, "", s)
    gsub(/__\//, "../", s)
    sub(/\.o$/, "", s)
    # A unity batch is named by its first file and the count of the others.
    if (s ~ /^Unity\// && dir != "") {
        batch = dir "/" path
        sub(/\.o$/, "", batch)
        n = 0
        while ((getline line < batch) > 0) {
            if (line !~ /^#include "/) continue
            if (n++ == 0) { first = line; sub(/^#include "/, "", first); sub(/"$/, "", first); sub("^" root "/", "", first) }
        }
        close(batch)
        if (n > 0) s = s " (" first (n > 1 ? " and " n - 1 " more" : "") ")"
    }
    return s
}
NR == 1 { next }
{
    start[$4] = $1; end[$4] = $2; hash[$4] = $5
    if (!($4 in seen)) { seen[$4] = 1; order[++n] = $4 }
}
END {
    for (i = 1; i <= n; i++) {
        out = order[i]
        key = start[out] "|" end[out] "|" hash[out]
        if (key in counted) continue
        counted[key] = 1
        ms = end[out] - start[out]
        if (out ~ /\.o$/ || out ~ /\.(gch|pch)$/) {
            g = group(out)
            compile[g] += ms; units[g]++; total += ms; nunits++
            if (out ~ /\.(gch|pch)$/) { pch += ms; npch++ }
            slow[++ns] = sprintf("%010d\t%s\t%s", ms, g, source_of(out))
        } else if (out ~ /\.a$/ || (out !~ /^\/|CMakeFiles|^generated\/|\/data\// && out !~ /\.[A-Za-z0-9]+$/)) {
            # Archives and programs; copied data, generated tables and stamps are left out.
            links += ms
        }
    }
    printf "Compile time, summed over %d translation units: %.1f s\n", nunits, total / 1000
    split("library tests benchmarks tools", names, " ")
    for (i = 1; i <= 4; i++) {
        g = names[i]
        share = total > 0 ? 100 * compile[g] / total : 0
        printf "  %-11s %4d units %8.1f s  %5.1f%%\n", g, units[g], compile[g] / 1000, share
    }
    if (npch) printf "  (of which %d precompiled headers: %.1f s)\n", npch, pch / 1000
    printf "Link and archive steps: %.1f s\n", links / 1000
    if (ns == 0) exit
    # Insertion sort keeps the script to plain awk; the list is a few hundred lines.
    for (i = 2; i <= ns; i++) {
        v = slow[i]
        for (j = i - 1; j >= 1 && slow[j] < v; j--) slow[j + 1] = slow[j]
        slow[j + 1] = v
    }
    if (count > ns) count = ns
    printf "\nThe %d slowest translation units:\n", count
    for (i = 1; i <= count; i++) {
        split(slow[i], f, "\t")
        printf "  %6.1f s  %-10s %s\n", f[1] / 1000, f[2], f[3]
    }
}
' "$log"

# Headers of our own that most translation units pull in: a heavy one near the top is
# worth a forward declaration or a split. Counts are per unity batch in a unity build.
if [ -n "$dir" ] && [ -n "$root" ] && command -v ninja >/dev/null; then
    echo
    echo "Our headers in the most translation units (of $(ninja -C "$dir" -t deps 2>/dev/null | grep -c '#deps')):"
    ninja -C "$dir" -t deps 2>/dev/null | awk -v root="$root/" '
        / #deps / { next }
        index($1, root) == 1 && $1 ~ /\.(h|hpp|inc)$/ { n[substr($1, length(root) + 1)]++ }
        END { for (h in n) printf "%6d  %s\n", n[h], h }' | sort -rn | head -n 10
fi
