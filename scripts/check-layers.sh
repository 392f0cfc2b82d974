#!/usr/bin/env bash
# Fails when a library includes a header of a layer above it, or when the game reads Qt's key
# codes. engine sees nothing else; store sees engine; game sees store and engine; ui sees engine
# and the game's view interface (game/GameView.h, game/Notices.h); app and tools see the rest.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A allowed=(
  [engine]="engine"
  [store]="store engine"
  [game]="game store engine"
  [ui]="ui engine game/GameView.h game/Notices.h"
  [tools]="tools store engine qubrix_version.h"
  [app]="app game ui store engine qubrix_version.h"
)

faults=0
for layer in "${!allowed[@]}"; do
  while IFS=: read -r file line include; do
    header=$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"$include")
    ok=0
    for seen in ${allowed[$layer]}; do
      if [[ $header == "$seen" || $header == "$seen"/* ]]; then ok=1; fi
    done
    # A header beside its source in the same folder is the layer's own.
    [[ $header != */* && -e $(dirname "$file")/$header ]] && ok=1
    if ((ok == 0)); then
      echo "$file:$line: $layer may not include \"$header\""
      faults=$((faults + 1))
    fi
  done < <(grep -rn --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include "' "$layer" || true)
done

# The engine is standard C++: no Qt header at all.
while IFS= read -r hit; do
  echo "$hit: engine may not include Qt"
  faults=$((faults + 1))
done < <(grep -rn --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include <Q' engine || true)

# Keys are the view's to map: the game hears moves, digits and emptying keys.
while IFS= read -r hit; do
  echo "$hit: game may not read Qt's key codes"
  faults=$((faults + 1))
done < <(grep -rn --include='*.h' --include='*.cpp' 'Qt::Key_' game || true)

if ((faults > 0)); then
  echo "$faults forbidden includes or key codes" >&2
  exit 1
fi
