#!/usr/bin/env bash
# Installs what is missing, builds a Release build and starts the editor in
# the per-user program folder (seeded on first run with the shipped settings
# and format files). Options are passed to the editor: ./run.sh --console
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/deps.sh"
cmake -S "$here" -B "$here/build/release" -DCMAKE_BUILD_TYPE=Release -DQV_TESTS=OFF -DQV_BENCH=OFF >/dev/null
cmake --build "$here/build/release" -j"$(nproc)" --target quorvantel
data="${XDG_DATA_HOME:-$HOME/.local/share}/quorvantel"
mkdir -p "$data"
for f in fconfig.txt format-english.txt; do
  [ -e "$data/$f" ] || cp "$here/data/$f" "$data/$f"
done
cd "$data"
exec "$here/build/release/quorvantel" "$@"
