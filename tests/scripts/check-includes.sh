#!/usr/bin/env bash
# The include check refuses an include that runs backwards in a copy of the tree, and passes the tree as it is.
set -u
source=$(cd "$(dirname "$0")/../.." && pwd)
check=$source/scripts/check-includes
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

fresh() {
    rm -rf "$work/tree"
    mkdir -p "$work/tree"
    cp -r "$source/src" "$source/tools" "$source/tests" "$work/tree"
    cd "$work/tree" || exit 1
}

# expect CODE PATTERN WHAT [arguments]: the check on the copy exits with CODE and says PATTERN
expect() {
    local code=$1 pattern=$2 what=$3 said got
    shift 3
    said=$("$check" "$@" "$work/tree" 2>&1)
    got=$?
    if ((got != code)) || [[ ! $said =~ $pattern ]]; then
        printf '%s: expected exit %d and "%s", got %d:\n%s\n' "$what" "$code" "$pattern" "$got" "$said"
        status=1
    fi
}

fresh
expect 0 '' "the tree as it is"

fresh
echo '#include "game/characters/CharacterType.h"' >>src/game/world/camera/GameCamera.h
expect 1 'world/camera/GameCamera.h:[0-9]+: includes game/characters/CharacterType.h, but world stands below characters' \
    "a world file that includes characters"

fresh
echo '#include "game/meta/tasks/TaskSystem.h"' >>src/game/ui/framework/windows/WindowsSystem.h
expect 1 'ui/framework stands below meta' "the window framework that includes a feature"

fresh
echo '#include "game/world/camera/GameCamera.h"' >>src/game/characters/CharacterType.h
echo '#include "game/ui/rooms/RoomInfoWindow.h"' >>src/game/core/GameInstaller.cpp
expect 0 '' "includes downwards, and the installer that includes anything"

fresh
mkdir src/game/weather
echo '#include "game/core/SceneData.h"' >src/game/weather/Rain.h
expect 1 'src/game/weather has no place in the order' "a folder outside the order"

exit $status
