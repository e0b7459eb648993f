#!/usr/bin/env bash
# Builds the Debian package as the README says (cpack -G DEB), checks that it
# holds everything a player needs, unpacks it into a scratch folder and runs
# the unpacked programs' --version and --help (without a display), then
# checks the menu entry and the AppStream metainfo with the desktop's own tools.
# Usage: prueba_paquete.sh BUILD_DIR VERSION
set -euo pipefail
construccion="$1" version="$2"
id=com.kestrova.zorvandia
for herramienta in cpack dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli; do
  command -v "$herramienta" >/dev/null || { echo "SKIPPED: $herramienta is not installed"; exit 77; }
done

tmp="$construccion/prueba-paquete"
rm -rf "$tmp" && mkdir -p "$tmp"
cpack -G DEB --config "$construccion/CPackConfig.cmake" -B "$tmp" > "$tmp/cpack.log" 2>&1 ||
  { tail -30 "$tmp/cpack.log" >&2; exit 1; }
deb=$(ls "$tmp"/zorvandia_*.deb)
echo "package: $(basename "$deb")"

fallos=0
falla() { echo "FAIL: $*" >&2; fallos=$((fallos + 1)); }

[ "$(dpkg-deb -f "$deb" Package)" = zorvandia ] || falla "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version-1" ] || falla "version $(dpkg-deb -f "$deb" Version)"
depende=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libc6 fonts-liberation2 qt6-translations-l10n; do
  grep -q "$d" <<<"$depende" || falla "Depends lacks $d: $depende"
done
# Read whole first: under pipefail, grep -q closing the pipe early would fail the writer.
descripcion=$(dpkg-deb -f "$deb" Description)
grep -q "EuroMillones" <<<"$descripcion" || falla "no Spanish description: $descripcion"

dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|' > "$tmp/contenido.txt"
for f in /usr/bin/zorvandia /usr/bin/zorvandia-cli \
         /usr/share/applications/$id.desktop \
         /usr/share/mime/packages/$id.xml \
         /usr/share/icons/hicolor/scalable/apps/$id.svg \
         /usr/share/metainfo/$id.metainfo.xml \
         /usr/share/doc/zorvandia/ayudaZORVANDIA.pdf \
         /usr/share/doc/zorvandia/copyright \
         /usr/share/man/man1/zorvandia.1.gz /usr/share/man/man1/zorvandia-cli.1.gz \
         /usr/share/bash-completion/completions/zorvandia-cli; do
  grep -qxF "$f" "$tmp/contenido.txt" || falla "missing $f"
done

raiz="$tmp/raiz"
dpkg-deb -x "$deb" "$raiz"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
for programa in zorvandia-cli zorvandia; do
  salida=$(timeout 60 "$raiz/usr/bin/$programa" --version) || falla "$programa --version failed"
  grep -q "$version" <<<"$salida" || falla "$programa --version says: $salida"
  salida=$(timeout 60 "$raiz/usr/bin/$programa" --help) || falla "$programa --help failed"
  grep -qiE "usage|uso" <<<"$salida" || falla "$programa --help says: $salida"
done

desktop-file-validate "$raiz/usr/share/applications/$id.desktop" || falla "desktop-file-validate"
grep -qx "Exec=zorvandia %f" "$raiz/usr/share/applications/$id.desktop" || falla "Exec takes no file"
recomienda=$(dpkg-deb -f "$deb" Recommends)
grep -q "pdf-viewer" <<<"$recomienda" || falla "Recommends no PDF viewer: $recomienda"
appstreamcli validate --no-net --pedantic "$raiz/usr/share/metainfo/$id.metainfo.xml" ||
  falla "appstreamcli validate"

# Lintian, when installed: errors fail, warnings are only shown.
if command -v lintian >/dev/null; then
  lintian --fail-on error "$deb" || falla "lintian reports errors"
fi

[ "$fallos" -eq 0 ] || exit 1
echo "package checked"
