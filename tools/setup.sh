# Shared by ./run, ./test and .ci/run, which source it from the project's root.

# Installs whatever tools/packages.txt lists and this machine lacks.
install_packages() {
  local wanted missing=() package as_root=()
  wanted=$(grep -v '^#' tools/packages.txt | xargs)
  if ! command -v apt-get >/dev/null; then
    [ -f build/build.ninja ] || echo "This is not Debian. Raxen needs the equivalents of: $wanted" >&2
    return
  fi
  for package in $wanted; do
    [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  echo "Installing ${missing[*]}"
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}"
}

# build FOLDER TARGET [CMAKE OPTION...]
build() {
  local folder=$1 target=$2
  shift 2
  [ -f "$folder/build.ninja" ] || cmake -S . -B "$folder" -G Ninja "$@"
  cmake --build "$folder" --target "$target" --parallel "$(nproc)"
}

# run_tests FOLDER [CTEST OPTION...]
run_tests() {
  local folder=$1
  shift
  ctest --test-dir "$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
}

# run_tests_past_tracer_crashes FOLDER [CTEST OPTION...]
# On a busy machine LeakSanitizer's own tracer now and then crashes while it stops the threads of a test that has
# passed, and says "LeakSanitizer has encountered a fatal error". When every failed test says so in its own output,
# those tests are run once more; any other failure stands, and so does one that fails again.
run_tests_past_tracer_crashes() {
  local folder=$1 report failed
  shift
  report="$(realpath "$folder")/Testing/last-run.xml"
  failed="$folder/Testing/Temporary/LastTestsFailed.log"
  mkdir -p "$(dirname "$report")"
  rm -f "$report" "$failed"
  # The message comes last, so a long output loses its middle rather than its end.
  run_tests "$folder" --output-junit "$report" --test-output-truncation middle "$@" && return 0
  python3 -B tools/tracer_crashes.py "$report" "$failed" || return 1
  echo "LeakSanitizer's tracer failed in those tests alone; running them once more"
  run_tests "$folder" --rerun-failed "$@"
}
