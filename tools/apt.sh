# Installs Debian packages for tools/dev and tools/facts (sourced by both):
#   install_packages PACKAGE...
# Another package manager (a software centre, an unattended upgrade, a second terminal) may
# hold the package locks; then this waits up to ten minutes for each lock and says so.

install_packages() {
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "These Debian packages are needed: $*" >&2
            echo "There is no sudo here: run this command again as root, or have these packages installed" >&2
            echo "(as root: apt-get install $*)." >&2
            return 1
        fi
        sudo=(sudo)
    fi
    # With a lock timeout apt-get waits for the dpkg lock itself and says "Waiting for cache
    # lock ... held by process N"; the package lists' lock that "update" takes is not covered,
    # so that one is waited for here.
    local apt_get=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get
        -o DPkg::Lock::Timeout=600)
    local errors waited=0 status
    errors=$(mktemp)
    while true; do
        status=0
        "${apt_get[@]}" update 2>"$errors" || status=$?
        cat "$errors" >&2
        [ $status -eq 0 ] && break
        if ! grep -q 'Could not get lock' "$errors" || [ $waited -ge 600 ]; then
            rm -f "$errors"
            return 1
        fi
        echo "Waiting for another package manager to finish with the package lists (${waited}s so far)..."
        sleep 10
        waited=$((waited + 10))
    done
    rm -f "$errors"
    "${apt_get[@]}" install -y --no-install-recommends "$@"
}
