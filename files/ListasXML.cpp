/*
 * Text forms for lists and attribute values in XML: seven figure values, comma-split lists, and
 * escaping for single-quoted attributes.
 */
#include "files/ListasXML.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

QString ListaSieteValores(const Figuras& figuras) {
    QStringList valores;
    // Index 0 is not written: values 1,0,0,1,0,0,0 in slots 1..7 give "1,0,0,1,0,0,0".
    for (int i = 1; i <= 7; ++i) valores.append(QString::number(figuras[i]));
    return valores.join(u',');
}

QStringList PartirLista(const QString& texto) {
    // Without this check QString::split would return one empty item for an empty text.
    if (texto.isEmpty()) return {};
    return texto.split(u',');
}

QString EscaparAtributo(const QString& valor) {
    QString texto;
    texto.reserve(valor.size());
    for (const QChar c : valor) {
        switch (c.unicode()) {
            case '&':
                texto += u"&amp;"_s;
                break;
            case '<':
                texto += u"&lt;"_s;
                break;
            case '>':
                texto += u"&gt;"_s;
                break;
            case '\'':
                texto += u"&apos;"_s;
                break;
            // Line breaks and tabs become character references because an XML parser turns literal
            // ones inside an attribute into spaces. '"' is left as it is because the value is
            // single-quoted.
            case '\r':
                texto += u"&#13;"_s;
                break;
            case '\n':
                texto += u"&#10;"_s;
                break;
            case '\t':
                texto += u"&#9;"_s;
                break;
            default:
                texto += c;
        }
    }
    return texto;
}

}  // namespace zorvandia
