#!/usr/bin/env bash
# The layer check: every include inside src/platform points to a lower layer of the platform (or to its own
# folder), never to a higher one, another folder of the same layer, or the game; and only the sdl backend sees
# SDL2 or OpenGL. Run by .ci/run before the tests; prints each faulty include with its file, line and layers.
#
#   tools/check-layers.sh            checks src/
#   tools/check-layers.sh FILE...    checks only these files (paths relative to the repository root)
set -euo pipefail
cd "$(dirname "$0")/.."

# The rank of every folder of src/platform. A folder may include only folders of a lower rank. A new folder gets
# its row here and its own CMake target in src/platform (tarvik_platform_library), linking the layers below it.
layers=$(cat <<'TABLE'
math              0
base              1
assets            2
text              2
scene             3
input             4
physics           4
audio             4
render            4
ui                5
serializer        6
tween             6
spline            6
events            6
tasks             6
save              6
vcam              6
ads               7
backend/headless  9
backend/sdl       9
TABLE
)
# The game's folders: the platform never includes them (they include one another as their design says).
game="core islands ui view population devtools tree app"

if (($# == 0)); then
    mapfile -t files < <(find src -type f \( -name '*.h' -o -name '*.cpp' \) | sort)
else
    files=("$@")
fi

awk -v layers="$layers" -v game="$game" '
BEGIN {
    n = split(layers, rows, "\n")
    for (i = 1; i <= n; i++) {
        split(rows[i], cell, " ")
        if (cell[1] != "") rank[cell[1]] = cell[2]
    }
    split(game, g, " ")
    for (i in g) isGame[g[i]] = 1
    faults = 0
    includes = 0
}
# The platform folder a path under platform/ belongs to ("backend/sdl" counts as one folder).
function folderOf(path,    parts, count) {
    count = split(path, parts, "/")
    if (parts[1] == "backend" && count > 2) return parts[1] "/" parts[2]
    return count > 1 ? parts[1] : ""
}
function fault(message) {
    printf "%s:%d: %s\n", FILENAME, FNR, message
    faults++
}
FNR == 1 {
    own = ""
    if (FILENAME ~ /^src\/platform\//) {
        relative = substr(FILENAME, length("src/platform/") + 1)
        own = folderOf(relative)
        if (!(own in rank)) {
            fault("platform/" own " is not in the layer table of tools/check-layers.sh")
            own = ""
        }
    }
    sdl = (FILENAME ~ /^src\/platform\/backend\/sdl\//)
}
/^[ \t]*#[ \t]*include[ \t]*[<"]/ {
    line = $0
    sub(/^[ \t]*#[ \t]*include[ \t]*/, "", line)
    target = substr(line, 2)
    sub(/[">].*$/, "", target)
    if (!sdl && target ~ /^(SDL2?\/|SDL[_.]|epoxy\/|GL\/|GLES)/)
        fault("includes <" target ">: only src/platform/backend/sdl sees SDL2 and OpenGL")
    if (FILENAME !~ /^src\/platform\// || substr(line, 1, 1) != "\"") next
    includes++
    split(target, parts, "/")
    if (parts[1] in isGame) {
        fault("platform/" own " includes game code \"" target "\": the platform knows nothing of the game")
        next
    }
    if (parts[1] != "platform" || own == "") next
    other = folderOf(substr(target, length("platform/") + 1))
    if (other == own) next
    if (!(other in rank)) {
        fault("includes \"" target "\": platform/" other " is not in the layer table of tools/check-layers.sh")
        next
    }
    if (rank[other] > rank[own])
        fault("platform/" own " (layer " rank[own] ") includes \"" target "\" of platform/" other " (layer " \
              rank[other] "), a higher layer")
    else if (rank[other] == rank[own])
        fault("platform/" own " (layer " rank[own] ") includes \"" target "\" of platform/" other " (layer " \
              rank[other] "), another folder of the same layer")
}
END {
    if (faults > 0) {
        printf "Layer check: %d include(s) point the wrong way; see the table in tools/check-layers.sh\n", faults
        exit 1
    }
    printf "Layer check: %d platform includes, all pointing down\n", includes
}
' "${files[@]}"
