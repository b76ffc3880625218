#!/usr/bin/env bash
# The installed game stands on its own: `cmake --install` into a temporary prefix puts every file
# where desktop Linux looks for it, and with the source and build trees out of sight the installed
# executable finds its content and plays level 0 headless.
# Usage: plays_from_prefix.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$(realpath "$1") build=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
app=example.furrowline.Furrowline

cmake --install "$build" --prefix "$prefix" >/dev/null

for f in games/furrowline share/furrowline/content/scenes/Menu.json share/applications/$app.desktop \
         share/metainfo/$app.metainfo.xml share/man/man6/furrowline.6.gz share/doc/furrowline/copyright \
         share/doc/furrowline/changelog.gz; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
for size in 16 22 24 32 48 64 128 256 512; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$app.png"
  [ -e "$icon" ] || { echo "no ${size}x${size} icon"; exit 1; }
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  read -r w h < <(od -An -tu1 -j16 -N8 "$icon" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$w x $h" = "$size x $size" ] || { echo "the ${size}x${size} icon is $w x $h"; exit 1; }
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/$app.desktop"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/$app.metainfo.xml" >"$work/appstream.log" ||
    { cat "$work/appstream.log"; exit 1; }
fi

# The game's own folders in the temporary tree too, and no content named from outside.
export HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_CONFIG_HOME="$work/home/config"
unset FURROWLINE_CONTENT DISPLAY WAYLAND_DISPLAY
play=(autoplay --level 0)
# A mount namespace with empty folders over both trees (as root, or as a user where the kernel
# gives user namespaces); otherwise the prefix is moved to a name of its own, so at least no path
# of the install is one the build knew.
if unshare -rm true 2>/dev/null; then
  # shellcheck disable=SC2016
  out=$(unshare -rm sh -c 'mount -t tmpfs none "$1" && mount -t tmpfs none "$2" && shift 3 && exec "$@"' \
        sh "$build" "$src" -- "$prefix/games/furrowline" "${play[@]}")
else
  echo "no mount namespace here: moving the prefix instead"
  mv "$prefix" "$work/moved"
  out=$("$work/moved/games/furrowline" "${play[@]}")
fi
echo "$out"
grep -q "^level  0  won" <<<"$out"
