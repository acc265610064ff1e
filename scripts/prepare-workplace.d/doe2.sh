# shellcheck shell=bash
# The DOE-2 folder laid out by the build: installed as WORK/doe2 and named in the settings
# (DOE2Directory, StandardTemplatePath) unless they name others. The programs and their data
# files belong to the build and are refreshed on every start; weather files already there, the
# user's own included, are left alone.
DOE2_BUILT=$BUILD_DIR/doe2dir
if [ -d "$DOE2_BUILT/exe" ]; then
    mkdir -p "$WORK/doe2/weather"
    cp -R "$DOE2_BUILT/exe" "$DOE2_BUILT/data" "$WORK/doe2/"
    cp -Rn "$DOE2_BUILT/weather/." "$WORK/doe2/weather/"
    domvik_setting DOE2Directory "$WORK/doe2/"
    domvik_setting StandardTemplatePath "$WORK/doe2/data/DOMVIKTemplate.d2"
fi
