// docs/cli.md as the tests read it: one section per subcommand ("## calc"),
// each with its JSON examples (```json blocks), compared by shape with what
// the program prints.
#pragma once

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <map>
#include <vector>

namespace zorvandia::prueba {

struct SeccionDocumento {
    QString texto;
    std::vector<QJsonObject> ejemplos;
};

// The sections of the document by the first word of their "## " title.
inline std::map<QString, SeccionDocumento> LeerDocumentoCli(const QString& ruta) {
    std::map<QString, SeccionDocumento> secciones;
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return secciones;
    SeccionDocumento* actual = nullptr;
    QString bloque;
    bool enBloque = false;
    for (const QString& linea : QString::fromUtf8(f.readAll()).split(u'\n')) {
        if (!enBloque && linea.startsWith(QStringLiteral("## "))) {
            actual = &secciones[linea.mid(3).section(u' ', 0, 0)];
            continue;
        }
        if (!actual) continue;
        actual->texto += linea + u'\n';
        if (linea.trimmed() == QStringLiteral("```json")) {
            enBloque = true;
            bloque.clear();
        } else if (enBloque && linea.trimmed() == QStringLiteral("```")) {
            enBloque = false;
            actual->ejemplos.push_back(QJsonDocument::fromJson(bloque.toUtf8()).object());
        } else if (enBloque) {
            bloque += linea + u'\n';
        }
    }
    return secciones;
}

// Whether `real` has the documented shape: the same keys and kinds of value,
// recursively (arrays by their first elements when both have one). Where
// they differ goes to `diferencia`.
inline bool MismaForma(const QJsonValue& doc, const QJsonValue& real, QString& diferencia,
                       const QString& camino = QStringLiteral("$")) {
    if (doc.type() != real.type()) {
        diferencia = camino + QStringLiteral(": kind differs");
        return false;
    }
    if (doc.isArray()) {
        const QJsonArray a = doc.toArray(), b = real.toArray();
        return a.isEmpty() || b.isEmpty() ||
               MismaForma(a.first(), b.first(), diferencia, camino + QStringLiteral("[0]"));
    }
    if (!doc.isObject()) return true;
    const QJsonObject a = doc.toObject(), b = real.toObject();
    if (a.keys() != b.keys()) {
        diferencia = camino + QStringLiteral(": keys ") + a.keys().join(u',') +
                     QStringLiteral(" documented, ") + b.keys().join(u',') +
                     QStringLiteral(" printed");
        return false;
    }
    for (auto it = a.begin(); it != a.end(); ++it)
        if (!MismaForma(it.value(), b[it.key()], diferencia, camino + u'.' + it.key()))
            return false;
    return true;
}

// No null anywhere in the value.
inline bool SinNulos(const QJsonValue& v) {
    if (v.isNull()) return false;
    if (v.isArray()) {
        for (const QJsonValue& e : v.toArray())
            if (!SinNulos(e)) return false;
    } else if (v.isObject()) {
        for (const QJsonValue& e : v.toObject())
            if (!SinNulos(e)) return false;
    }
    return true;
}

}  // namespace zorvandia::prueba
