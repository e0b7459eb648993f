#!/bin/bash
# The desktop's file type of BASE files, from the package's MIME definition in
# a private MIME database, read as GLib (and so GNOME's file manager) reads it:
# a BASE file named .xml is a ZORVANDIA BASE file, any other XML file stays
# application/xml. Usage: prueba_tipo_mime.sh <source dir>
set -euo pipefail
fuente=$1
for programa in update-mime-database gio; do
    if ! command -v "$programa" >/dev/null; then
        echo "SKIPPED: $programa is missing"
        exit 77
    fi
done
carpeta=$(mktemp -d)
trap 'rm -rf "$carpeta"' EXIT
mkdir -p "$carpeta/share/mime/packages"
cp "$fuente/packaging/com.kestrova.zorvandia.mime.xml" "$carpeta/share/mime/packages/"
update-mime-database "$carpeta/share/mime" >/dev/null 2>&1
cp "$fuente/tests/data/base_completa.xml" "$carpeta/base.xml"
printf '<?xml version="1.0"?>\n<otro><a/></otro>\n' >"$carpeta/otro.xml"
printf '<XML>\n<OTRA/>\n</XML>\n' >"$carpeta/sin_base.xml"

fallos=0
tipo() {
    XDG_DATA_HOME="$carpeta/share" gio info -a standard::content-type "$1" |
        sed -n 's/^ *standard::content-type: //p'
}
espera() {
    local obtenido
    obtenido=$(tipo "$carpeta/$1")
    if [ "$obtenido" != "$2" ]; then
        echo "FAIL: $1 is $obtenido, expected $2"
        fallos=$((fallos + 1))
    fi
}
espera base.xml application/x-zorvandia-base
espera otro.xml application/xml
espera sin_base.xml application/xml
echo "$((3 - fallos)) passed, $fallos failed"
[ "$fallos" -eq 0 ]
