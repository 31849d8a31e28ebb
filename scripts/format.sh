#!/usr/bin/env bash
# Checks that the lines the last commit changed (and any change not committed yet) follow
# .clang-format. Only those lines: older code keeps its layout until someone edits it. The last
# commit is the one a clean clone has; a merge is compared with its first parent, so every line it
# brings in is checked.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! base=$(git rev-parse -q --verify 'HEAD~1^{commit}' 2>/dev/null); then
  echo "== Mise en forme : aucun commit avant HEAD (clone superficiel ?), rien à comparer"
  exit 0
fi
ecarts=$(git clang-format --binary clang-format-14 --diff "$base" -- src tests tools bench fuzz)
case "$ecarts" in
  "" | "no modified files to format" | "clang-format did not modify any files")
    echo "== Mise en forme : les lignes changées depuis ${base:0:12} suivent .clang-format"
    exit 0 ;;
esac
printf '%s\n' "$ecarts"
echo "Mise en forme : les lignes ci-dessus, changées depuis ${base:0:12}, ne suivent pas .clang-format." >&2
echo "Pour les corriger : git clang-format --binary clang-format-14 ${base:0:12}" >&2
exit 1
