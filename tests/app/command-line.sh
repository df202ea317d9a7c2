#!/usr/bin/env bash
# Whatever keeps a program from its work ends it with a failure and one clear line.
set -u
cd "$1" || exit 1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$work/home XDG_RUNTIME_DIR=$work SDL_AUDIODRIVER=dummy
status=0

# refuses PATTERN COMMAND...
refuses() {
    local pattern=$1 said code
    shift
    timeout 60 "$@" 2>"$work/said" >/dev/null
    code=$?
    said=$(<"$work/said")
    if ((code == 0 || code > 2)) || [[ $said == *$'\n'* || ! $said =~ $pattern ]]; then
        printf '%s\n  should fail with "%s", but exited with %d and said:\n%s\n' "$*" "$pattern" $code "$said"
        status=1
    fi
}

mkdir "$work/broken" "$work/locked"
printf '<content>\n<node id="A">\n</content>\n' >"$work/broken/scene.xml"

refuses 'not expected: --fly' ./quiet-acres --fly
refuses '--size: "0x5"' ./quiet-acres --size 0x5
refuses '--set: "Cheats"' ./quiet-acres --set Cheats
refuses 'no display' ./quiet-acres
refuses 'no display' env -u XDG_RUNTIME_DIR ./quiet-acres
refuses 'OpenGL ES 3.0' env SDL_VIDEODRIVER=dummy ./quiet-acres
refuses 'Cannot write to the data folder' ./quiet-acres --data-dir "$work/broken/scene.xml/saves"
refuses 'Another copy' flock "$work/locked" ./quiet-acres --data-dir "$work/locked"
refuses 'scene.xml:3: ' env SDL_VIDEODRIVER=offscreen ./quiet-acres --content "$work/broken"
refuses 'scene.xml:3: ' ./check-content "$work/broken"
refuses 'nowhere' ./check-content "$work/nowhere"
refuses 'Flying' ./playtest --set Flying=true - </dev/null
refuses '--now: "2025-02-30' ./playtest --now '2025-02-30 10:00:00' - </dev/null
refuses 'Cannot read the script' ./playtest "$work/missing.play"
refuses '^stdin:3: jump: ' ./playtest - <<<$'# A comment.\nwait 0.1\njump'

if ! ./playtest --verbose - <<<'wait 0.1' 2>&1 | grep -q '^info: '; then
    echo 'playtest --verbose should print the whole log'
    status=1
fi
exit $status
