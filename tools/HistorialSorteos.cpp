#include "tools/HistorialSorteos.h"

#include <QFile>
#include <QRegularExpression>

#include "core/Mensajes.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

// One field as a value in 1..maximo; 0 when it is not.
int Valor(const QString& campo, int maximo) {
    bool ok = false;
    const int v = campo.trimmed().toInt(&ok);
    return ok && v >= 1 && v <= maximo ? v : 0;
}

// Parses one line; an empty result means a good draw.
QString LeerLinea(const QString& linea, int16_t idioma, Sorteo& s) {
    static const QRegularExpression separador(u"[,;]"_s);
    const QStringList campos = linea.split(separador);
    if (campos.size() != 8)
        return Texto(idioma, u"se esperan 8 campos (fecha, 5 números, 2 estrellas) y hay "_s,
                     u"expected 8 fields (date, 5 numbers, 2 stars), found "_s) +
               QString::number(campos.size());
    s.fecha = campos[0].trimmed();
    for (int i = 0; i < 7; ++i) {
        const bool numero = i < 5;
        const int v = Valor(campos[i + 1], numero ? 50 : kMaxEstrellaSorteo);
        if (v == 0)
            return (numero
                        ? Texto(idioma, u"número fuera de 1..50: "_s, u"number out of 1..50: "_s)
                        : Texto(idioma, u"estrella fuera de 1..12: "_s, u"star out of 1..12: "_s)) +
                   campos[i + 1].trimmed();
        if (numero)
            s.numeros[static_cast<size_t>(i)] = static_cast<uint8_t>(v);
        else
            s.estrellas[static_cast<size_t>(i - 5)] = static_cast<uint8_t>(v);
    }
    for (size_t i = 0; i < 5; ++i)
        for (size_t j = i + 1; j < 5; ++j)
            if (s.numeros[i] == s.numeros[j])
                return Texto(idioma, u"número repetido: "_s, u"repeated number: "_s) +
                       QString::number(s.numeros[i]);
    if (s.estrellas[0] == s.estrellas[1])
        return Texto(idioma, u"estrella repetida: "_s, u"repeated star: "_s) +
               QString::number(s.estrellas[0]);
    return {};
}

}  // namespace

LecturaSorteos LeerSorteosTexto(const QByteArray& texto, int16_t idioma) {
    LecturaSorteos r;
    QString todo = QString::fromUtf8(texto);
    if (todo.startsWith(QChar(0xFEFF))) todo.remove(0, 1);
    todo.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    const QStringList lineas = todo.split(u'\n');
    bool primera = true;
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        if (lineas[i].trimmed().isEmpty()) continue;
        Sorteo s;
        const QString fallo = LeerLinea(lineas[i], idioma, s);
        const bool cabecera = primera;
        primera = false;
        if (fallo.isEmpty()) {
            r.sorteos.push_back(std::move(s));
        } else if (!cabecera) {
            r.lineaError = static_cast<int32_t>(i + 1);
            r.error =
                Texto(idioma, u"línea "_s, u"line "_s) + QString::number(i + 1) + u": "_s + fallo;
            r.sorteos.clear();
            return r;
        }
    }
    if (r.sorteos.empty())
        r.error =
            Texto(idioma, u"el fichero no tiene ningún sorteo"_s, u"the file holds no draw"_s);
    return r;
}

LecturaSorteos LeerSorteos(const QString& ruta, int16_t idioma) {
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::ReadOnly)) {
        LecturaSorteos r;
        r.error = Texto(idioma, u"no se puede leer el fichero "_s, u"cannot read the file "_s) +
                  ruta + u" ("_s + fichero.errorString() + u')';
        return r;
    }
    return LeerSorteosTexto(fichero.readAll(), idioma);
}

}  // namespace zorvandia
