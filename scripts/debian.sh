# Getting tools from Debian. Sourced by the other scripts.

# What is fetched or generated once and serves every checkout.
cache_dir=${XDG_CACHE_HOME:-$HOME/.cache}/quarven-client

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# ensure_packages NAME…: installs those that are missing, and says so first.
ensure_packages() {
    local package missing=()
    for package in "$@"; do
        dpkg-query -Wf '${db:Status-Abbrev}\n' "$package" 2>/dev/null | grep -q '^ii' ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing Debian packages: ${missing[*]}" >&2
    if [[ ${missing[*]} == *:i386* ]]; then as_root dpkg --add-architecture i386; fi
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# apt_fetch deb|deb-src SUITE DIRECTORY APT-GET-ARG…: runs apt-get in DIRECTORY against one suite
# of this machine's mirror, with package lists of its own, so the system's sources stay as they are.
apt_fetch() {
    local type=$1 suite=$2 directory=$3 mirror
    shift 3
    mirror=$(apt-get indextargets --no-release-info --format '$(RELEASE) $(REPO_URI)' |
        awk '$1 == "bookworm" && !found++ { print $2 }')
    mkdir -p "$directory/lists/partial" "$directory/cache"
    echo "$type [arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg]" \
        "$mirror $suite main" >"$directory/sources.list"
    local options=(-qq -o "Dir::Etc::SourceList=$directory/sources.list" -o Dir::Etc::SourceParts=-
        -o "Dir::State::Lists=$directory/lists" -o "Dir::Cache=$directory/cache"
        -o "APT::Sandbox::User=$(id -un)")
    (cd "$directory" && apt-get "${options[@]}" update && apt-get "${options[@]}" "$@")
}
