/*
 * Streams a JSON object in which one member is a large array. The object is serialized compact
 * with a placeholder string in that member, and the placeholder's serialized form is located in
 * those bytes. The text before it, the array written through SalidaEnBloques, and the text after
 * it are then written in that order. EscribirJsonConApuestas puts the placeholder under the key
 * and supplies EscribirApuestas to write each bet row.
 */
#include "files/JsonApuestas.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "core/Estado.h"
#include "files/SalidaEnBloques.h"

namespace zorvandia {

namespace {

// A text no member of ours holds: control characters are escaped in JSON, so
// it is found as written below and nowhere else.
const QString& TextoHueco() {
    static const QString texto = QStringLiteral("\x01zorvandia:hueco\x01");
    return texto;
}

// One value 0..255 in decimal.
char* Decimal(char* p, uint8_t v) {
    // Writes digits without leading zeros, at most three: 7 gives "7", 45 gives "45" and 205 gives
    // "205".
    if (v >= 100) *p++ = static_cast<char>('0' + v / 100);
    if (v >= 10) *p++ = static_cast<char>('0' + v / 10 % 10);
    *p++ = static_cast<char>('0' + v % 10);
    return p;
}

bool EscribirApuestas(SalidaEnBloques& salida, const std::vector<uint8_t>& apuestas) {
    const uint8_t* fila = apuestas.data();
    // The size is rounded down to whole rows, so a trailing partial row is not written.
    const uint8_t* const ultima = fila + apuestas.size() / kAnchoApuestaFinal * kAnchoApuestaFinal;
    for (; fila != ultima; fila += kAnchoApuestaFinal) {
        char* p = salida.Pedir();
        // Every bet except the first starts with a comma, giving ",[1,2,3,4,5,6,7]". Avanzar
        // commits the text up to p.
        if (fila != apuestas.data()) *p++ = ',';
        *p++ = '[';
        for (int j = 0; j < kAnchoApuestaFinal; ++j) {
            if (j > 0) *p++ = ',';
            p = Decimal(p, fila[j]);
        }
        *p++ = ']';
        if (!salida.Avanzar(p)) return false;
    }
    return true;
}

}  // namespace

QJsonValue HuecoJson() {
    return TextoHueco();
}

bool EscribirJsonConHueco(QIODevice& destino, const QJsonObject& objeto,
                          const std::function<bool(SalidaEnBloques&)>& elementos) {
    const QByteArray todo = QJsonDocument(objeto).toJson(QJsonDocument::Compact);
    // Serializing the placeholder inside a one-element array yields its escaped, quoted form
    // exactly as the object's serializer writes it. Removing the two brackets leaves that form to
    // search for.
    const QByteArray entre = QJsonDocument(QJsonArray{TextoHueco()}).toJson(QJsonDocument::Compact);
    const QByteArray hueco = entre.mid(1, entre.size() - 2);  // the string, quotes included
    const qsizetype donde = todo.indexOf(hueco);
    // Without the placeholder in the object there is no place for the array, so nothing is
    // written.
    if (donde < 0) return false;
    const auto trozo = [&todo](qsizetype desde, qsizetype n) {
        return std::string_view(todo.constData() + desde, static_cast<size_t>(n));
    };
    SalidaEnBloques salida(destino);
    const qsizetype tras = donde + hueco.size();
    // The && chain stops at the first failed write; Vaciar comes last so buffered bytes reach the
    // device.
    return salida.Agregar(trozo(0, donde)) && salida.Agregar("[") && elementos(salida) &&
           salida.Agregar("]") && salida.Agregar(trozo(tras, todo.size() - tras)) &&
           salida.Vaciar();
}

bool EscribirJsonConApuestas(QIODevice& destino, const QJsonObject& objeto, const QString& clave,
                             const std::vector<uint8_t>& apuestas) {
    QJsonObject conHueco = objeto;
    conHueco[clave] = HuecoJson();
    return EscribirJsonConHueco(destino, conHueco, [&apuestas](SalidaEnBloques& salida) {
        return EscribirApuestas(salida, apuestas);
    });
}

}  // namespace zorvandia
