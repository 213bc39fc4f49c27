# Running Wine, under a user-mode QEMU where the kernel refuses 32-bit binaries.
# Sourced by wine-setup and wine-run.

source "$(dirname "${BASH_SOURCE[0]}")/debian.sh"

wine_dir=$cache_dir/wine
emulator=$wine_dir/qemu-i386
export WINEARCH=win32 WINESERVER=/usr/lib/wine/wineserver64
# Without the debugger a crash ends the program instead of waiting in a dialog.
export WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES='mscoree,mshtml,winedbg.exe='

# Wine takes the system code page from the locale, and a prefix remembers it: one prefix for each.
select_code_page() {
    case $1 in
    1252) locale=en_US ;;
    936) locale=zh_CN ;;
    *) echo "no locale is known for code page $1" >&2 && return 1 ;;
    esac
    export WINEPREFIX=$wine_dir/prefix-$locale
}

# With time_limit set, it gives up after that many seconds.
wine() {
    local loader=(/usr/lib/wine/wine)
    if [[ -x $emulator ]]; then
        loader=("$wine_dir/lib/wine/wine-preloader" "$wine_dir/lib/wine/wine")
    fi
    LOCPATH=$wine_dir/locales LC_ALL=$locale.UTF-8 \
        timeout --foreground "${time_limit:-0}" "${loader[@]}" "$@"
}

# Does nothing while this prefix's server runs. A boot that hangs is ended and tried again.
boot() {
    for _ in 1 2 3; do
        "$WINESERVER" -p60 || return 0
        time_limit=120 wine wineboot && return
        "$WINESERVER" -k || true
        "$WINESERVER" -w
    done
    return 1
}

# Wine's background processes keep the pipes of the program that started them, and a reader of those
# pipes would wait for them. So they are started first, with no pipes, and linger for a minute.
start_server() {
    mkdir -p "$WINEPREFIX"
    exec 9>"$WINEPREFIX.lock" && flock 9
    boot </dev/null &>/dev/null 9>&- || { echo "Wine does not start in $WINEPREFIX" >&2 && return 1; }
    exec 9>&-
}
