#!/bin/sh
# Fails when a folder includes one it does not build on. Each check names what stands below
# the folder: in the system, platform at the bottom and program at the top; inside the layer,
# base at the bottom and the presenters at the top, since they implement the window layer's
# interface and are chosen at start-up. The second argument picks one of the two.
root="${1:?usage: include-direction.sh <source root> [system|platform]}"
status=0
check() {  # <folder> <folders it may include besides itself>...
  folder=$1
  if [ ! -d "$root/$folder" ]; then
    echo "$folder is missing"
    status=1
    return
  fi
  allowed=$(printf '%s|' "$@")
  found=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"/]+/' "$root/$folder" \
            --include='*.h' --include='*.cpp' |
          grep -vE "include[[:space:]]*\"(${allowed%|})/")
  if [ -n "$found" ]; then
    echo "$folder may include only $*:"
    echo "$found"
    status=1
  fi
}
check_system() {
  check platform
  check media platform
  check card platform
  check res platform
  check app platform media
  check skin platform media app
  check dialogs platform media card res app skin
  check player platform media card res app skin dialogs
  check program platform media card res app skin dialogs player
}
check_platform() {  # each folder of the layer may include those before it
  below=""
  for sub in base gdi win media shell web present; do
    check "platform/$sub" $below
    below="$below platform/$sub"
  done
  for dir in "$root"/platform/*/; do
    sub=platform/$(basename "$dir")
    case "$below " in
      *" $sub "*) ;;
      *) echo "$sub has no place in the layer's order"; status=1 ;;
    esac
  done
}
for part in ${2:-system platform}; do
  case $part in
    system) check_system ;;
    platform) check_platform ;;
    *) echo "no part named $part"; exit 2 ;;
  esac
done
exit $status
