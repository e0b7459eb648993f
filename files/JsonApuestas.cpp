#include "files/JsonApuestas.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "core/Estado.h"
#include "files/SalidaEnBloques.h"

namespace zorvandia {

namespace {

// `"key":value` exactly as the compact form writes the member.
QByteArray Miembro(const QString& clave, const QJsonValue& valor) {
    const QByteArray objeto =
        QJsonDocument(QJsonObject{{clave, valor}}).toJson(QJsonDocument::Compact);
    return objeto.mid(1, objeto.size() - 2);
}

// One value 0..255 in decimal.
char* Decimal(char* p, uint8_t v) {
    if (v >= 100) *p++ = static_cast<char>('0' + v / 100);
    if (v >= 10) *p++ = static_cast<char>('0' + v / 10 % 10);
    *p++ = static_cast<char>('0' + v % 10);
    return p;
}

bool EscribirApuestas(SalidaEnBloques& salida, const std::vector<uint8_t>& apuestas) {
    const uint8_t* fila = apuestas.data();
    const uint8_t* const ultima = fila + apuestas.size() / kAnchoApuestaFinal * kAnchoApuestaFinal;
    for (; fila != ultima; fila += kAnchoApuestaFinal) {
        char* p = salida.Pedir();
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

bool EscribirJsonConApuestas(QIODevice& destino, const QJsonObject& objeto, const QString& clave,
                             const std::vector<uint8_t>& apuestas) {
    // The object with an empty array in its place gives the members' order.
    QJsonObject conHueco = objeto;
    conHueco[clave] = QJsonArray();
    SalidaEnBloques salida(destino);
    bool ok = salida.Agregar("{");
    bool primero = true;
    for (const QString& k : conHueco.keys()) {
        if (!primero) ok = ok && salida.Agregar(",");
        primero = false;
        const QByteArray miembro = Miembro(k, conHueco.value(k));
        if (k != clave) {
            ok = ok && salida.Agregar(std::string_view(miembro.constData(), miembro.size()));
            continue;
        }
        // `"key":[]`: the array's brackets around the streamed bets.
        ok = ok && salida.Agregar(std::string_view(miembro.constData(), miembro.size() - 1)) &&
             EscribirApuestas(salida, apuestas) && salida.Agregar("]");
    }
    return ok && salida.Agregar("}") && salida.Vaciar();
}

}  // namespace zorvandia
