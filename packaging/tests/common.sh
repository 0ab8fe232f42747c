# Shared by the install tests: a staging install of the build tree, as a package installs it.

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
finish() {
  if ((failures)); then echo "$failures check(s) failed"; exit 1; fi
  echo "all checks passed"
}

# stage_install <build> <staging folder>: prefix /usr below the staging folder.
stage_install() {
  DESTDIR="$2" cmake --install "$1" --prefix /usr >"$2.install.log" 2>&1 ||
    { cat "$2.install.log"; echo "cmake --install failed"; exit 1; }
}
