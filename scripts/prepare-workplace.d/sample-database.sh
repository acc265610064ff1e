# shellcheck shell=bash
# The sample project database: copied into the working folder once, and named as the database
# to open (CurrentDb) unless the settings already name one.
SAMPLE_DB=$BUILD_DIR/data/Domvik.db
if [ -f "$SAMPLE_DB" ]; then
    [ -f "$WORK/Domvik.db" ] || cp "$SAMPLE_DB" "$WORK/Domvik.db"
    domvik_setting CurrentDb "$WORK/Domvik.db"
fi
