#include "files/ListadoApuestas.h"

#include "core/Estado.h"
#include "files/EscrituraSegura.h"

namespace zorvandia {

bool EscribirListadoApuestas(QIODevice& destino, const std::vector<uint8_t>& apuestas,
                             bool conEstrellas) {
    constexpr size_t kBloque = 64 * 1024;
    const int columnas = conEstrellas ? kAnchoApuestaFinal : kAnchoApuesta;
    QByteArray bloque;
    bloque.reserve(kBloque + 32);
    for (size_t fila = 0; fila + kAnchoApuestaFinal <= apuestas.size();
         fila += kAnchoApuestaFinal) {
        for (int j = 0; j < columnas; ++j) {
            if (j > 0) bloque += ' ';
            const uint8_t v = apuestas[fila + static_cast<size_t>(j)];
            bloque += static_cast<char>('0' + v / 10);
            bloque += static_cast<char>('0' + v % 10);
        }
        bloque += "\r\n";
        if (static_cast<size_t>(bloque.size()) >= kBloque) {
            if (!EscribirTodo(destino, bloque)) return false;
            bloque.clear();
        }
    }
    return bloque.isEmpty() || EscribirTodo(destino, bloque);
}

bool GuardarListadoApuestas(const QString& ruta, const std::vector<uint8_t>& apuestas,
                            bool conEstrellas, QString& error) {
    return EscribirSeguro(
        ruta, [&](QIODevice& d) { return EscribirListadoApuestas(d, apuestas, conEstrellas); },
        error);
}

}  // namespace zorvandia
