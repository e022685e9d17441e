#!/usr/bin/env bash
# Installs what is missing, builds Feldwerk and starts it with the bundled example form.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target feldwerk feldwerk-batch
example=examples/Ueberweisung.frm
if [ -f "$example" ]; then
  exec build/release/bin/feldwerk "$example" "$@"
else
  exec build/release/bin/feldwerk "$@"
fi
