/*
 * Lists the bet files shipped under the resource folder. It reads the count of numbers and the
 * guarantee from names shaped "N-G.txt" and takes the count of non-blank lines as the number of
 * bets. The list is sorted by numbers, then guarantee. Lookup and the printed list both call
 * SistemasBiblioteca, which scans the folder again on every call.
 */
#include "tools/SistemasPropiosBiblioteca.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>

#include "core/Formatos.h"
#include "core/Mensajes.h"
#include "core/Traduccion.h"
#include "engine/AjustesReduccion.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

// The ":" prefix makes this a Qt resource path, not a path on disk.
inline constexpr char16_t kCarpeta[] = u":/biblioteca";
// A library file is read up to this size; ours are far smaller.
constexpr qint64 kMaximoBytes = 1 << 20;

// The bet lines of a library file.
int32_t ContarApuestas(const QString& ruta) {
    QFile f(ruta);
    // A resource that cannot be opened counts 0 bets and is then dropped from the list.
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray texto = f.read(kMaximoBytes);
    int32_t lineas = 0;
    // trimmed() also removes a CR, so lines ending in CR LF count once, and blank lines do not
    // count.
    for (const QByteArray& linea : texto.split('\n')) lineas += !linea.trimmed().isEmpty();
    return lineas;
}

}  // namespace

QString SistemaBiblioteca::Id() const {
    // `tipo` is stored as 5 - G, so G comes back from it. The file "20-3.txt" gives tipo 2 and the
    // Id "20-3".
    return QString::number(numeros) + u'-' + QString::number(5 - tipo);
}

std::vector<SistemaBiblioteca> SistemasBiblioteca() {
    // Only digits, a dash and a guarantee of 2, 3 or 4 match; any other file in the folder is
    // skipped.
    static const QRegularExpression nombre(u"^(\\d+)-([234])\\.txt$"_s);
    std::vector<SistemaBiblioteca> lista;
    const QDir carpeta(QString::fromUtf16(kCarpeta));
    for (const QString& fichero : carpeta.entryList(QDir::Files)) {
        const QRegularExpressionMatch m = nombre.match(fichero);
        if (!m.hasMatch()) continue;
        SistemaBiblioteca s;
        s.numeros = m.captured(1).toInt();
        s.tipo = static_cast<int16_t>(5 - m.captured(2).toInt());
        s.ruta = carpeta.filePath(fichero);
        s.apuestas = ContarApuestas(s.ruta);
        if (s.apuestas > 0) lista.push_back(s);
    }
    std::sort(lista.begin(), lista.end(),
              [](const SistemaBiblioteca& a, const SistemaBiblioteca& b) {
                  // Ascending `tipo` means descending G, so the highest guarantee comes first for
                  // each count of numbers.
                  return a.numeros != b.numeros ? a.numeros < b.numeros : a.tipo < b.tipo;
              });
    return lista;
}

SistemaBiblioteca BuscarSistemaBiblioteca(const QString& id) {
    for (const SistemaBiblioteca& s : SistemasBiblioteca())
        if (s.Id() == id.trimmed()) return s;
    return {};
}

QString DescripcionSistemaBiblioteca(const SistemaBiblioteca& s, Idioma idioma,
                                     const QLocale& locale) {
    return En(idioma)
        .translate("SistemasPropiosBiblioteca", "%1 números · garantía %2 · %3 apuestas")
        .arg(s.numeros)
        .arg(TextoGarantia(s.tipo))
        .arg(FormatoEntero(s.apuestas, locale));
}

QString ListaBiblioteca(Idioma idioma, const QLocale& locale) {
    QString lista;
    for (const SistemaBiblioteca& s : SistemasBiblioteca())
        lista += s.Id() + u"  "_s + DescripcionSistemaBiblioteca(s, idioma, locale) + u'\n';
    return lista;
}

}  // namespace zorvandia
