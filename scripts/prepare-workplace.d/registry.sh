# shellcheck shell=bash
# The per-user registry names the settings file, as a first start does once the user has agreed,
# so that start-up asks nothing. A registry already there is left alone.
REGISTRY=$CONFIG/KOVA/registry.ini
[ -f "$REGISTRY" ] || printf '%s\n' '[SOFTWARE]' '[SOFTWARE\KOVA]' '[SOFTWARE\KOVA\DOMVIK]' \
    '[SOFTWARE\KOVA\DOMVIK\6.0]' "INIFileName=text:$(basename "$INI")" \
    "INIPath=text:$(dirname "$INI")/" >"$REGISTRY"
