/*
 * Finds number and star boxes on a slip model, loads the two built-in models once from resources,
 * and checks bets for marks the model cannot place. PrimeraSinCaja walks the bet bytes row by row,
 * gives each row its block on the slip, and asks CajaNumero and CajaEstrella for a box.
 * TextoFaltaCaja turns the first miss into a translated message.
 */
#include "print/PlantillaBoleto.h"

#include "core/Juego.h"
#include "core/Mensajes.h"
#include "core/Traduccion.h"
#include "print/LecturaPlantilla.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

// Both indices are 1-based, and either one out of range gives nullopt instead of indexing. For
// example, block 6 on a five-block model, or number 50 in a block of 49 boxes, gives nothing.
std::optional<QRect> Caja(const std::vector<std::vector<QRect>>& cajas, int bloque, int valor) {
    if (bloque < 1 || bloque > static_cast<int>(cajas.size())) return std::nullopt;
    const auto& bloqueCajas = cajas[static_cast<size_t>(bloque - 1)];
    if (valor < 1 || valor > static_cast<int>(bloqueCajas.size())) return std::nullopt;
    return bloqueCajas[static_cast<size_t>(valor - 1)];
}

// A built-in model from its resource; the resources are part of the program,
// so a fault there is a broken build, never a user's doing.
RefPlantilla LeerIncorporada(const QString& id) {
    QString error;
    // The error text is in English because it only reaches the fatal log. qFatal aborts, which is
    // why the next line may dereference plantilla.
    auto plantilla = LeerFicheroPlantilla(u":/modelos/"_s + id + u".json"_s, Idioma::Ingles, error);
    if (!plantilla) qFatal("built-in slip model %s: %s", qPrintable(id), qPrintable(error));
    plantilla->incorporada = true;
    return std::make_shared<const PlantillaBoleto>(std::move(*plantilla));
}

}  // namespace

std::optional<QRect> PlantillaBoleto::CajaNumero(int bloque, int n) const {
    return Caja(numeros, bloque, n);
}

std::optional<QRect> PlantillaBoleto::CajaEstrella(int bloque, int s) const {
    return Caja(estrellas, bloque, s);
}

// Function-local statics are initialised once, even across threads. The first call reads both
// resources, whichever model it asks for. Any value other than Sorteo820 yields 830.
const RefPlantilla& PlantillaIncorporada(ModeloBoleto modelo) {
    static const RefPlantilla m820 = LeerIncorporada(u"820"_s);
    static const RefPlantilla m830 = LeerIncorporada(u"830"_s);
    return modelo == ModeloBoleto::Sorteo820 ? m820 : m830;
}

std::optional<FaltaCaja> PrimeraSinCaja(const PlantillaBoleto& plantilla,
                                        std::span<const uint8_t> apuestas, int64_t primeraFila,
                                        int porBoleto, bool estrellas) {
    // Trailing bytes shorter than a full row are ignored.
    const size_t filas = apuestas.size() / kAnchoApuestaFinal;
    for (size_t k = 0; k < filas; ++k) {
        const FilaApuesta fila(apuestas.data() + k * kAnchoApuestaFinal);
        // Rows cycle through blocks 1 to porBoleto. With porBoleto 3, rows k = 0 to 5 land in
        // blocks 1, 2, 3, 1, 2, 3. A porBoleto below 1 counts as 1, so the modulo never divides by
        // zero.
        const int bloque = static_cast<int>(k % static_cast<size_t>(std::max(porBoleto, 1))) + 1;
        // Adding the offset to primeraFila makes the message name the row in the whole bet list,
        // not in this span.
        const int64_t apuesta = primeraFila + static_cast<int64_t>(k);
        // A 0 byte is an empty mark and needs no box.
        for (uint8_t n : fila.Numeros())
            if (n != 0 && !plantilla.CajaNumero(bloque, n)) return FaltaCaja{apuesta, false, n};
        if (!estrellas) continue;
        for (uint8_t s : fila.Estrellas())
            if (s != 0 && !plantilla.CajaEstrella(bloque, s)) return FaltaCaja{apuesta, true, s};
    }
    return std::nullopt;
}

QString TextoFaltaCaja(const FaltaCaja& falta, const QString& modelo, Idioma idioma) {
    const QString texto =
        falta.estrella ? En(idioma).translate("PlantillaBoleto",
                                              "La apuesta %1 tiene la estrella %2 y el modelo de "
                                              "boleto %3 no tiene casilla para ella.")
                       : En(idioma).translate("PlantillaBoleto",
                                              "La apuesta %1 tiene el número %2 y el modelo de "
                                              "boleto %3 no tiene casilla para él.");
    // %1 is the row, %2 the value and %3 the model. FaltaCaja{3, true, 12} with "820" gives "La
    // apuesta 3 tiene la estrella 12 y el modelo de boleto 820 …".
    return texto.arg(falta.apuesta).arg(falta.valor).arg(modelo);
}

}  // namespace zorvandia
