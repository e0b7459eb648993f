// The three count rows of the main window (initial, conditioned, reduced):
// what each shows, with the star multiplier, the line total and the prices.
// The window only formats and displays what these functions compute.
#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>
#include <optional>

#include "core/Idioma.h"
#include "engine/Estrellas.h"

namespace zorvandia {

struct FilaRecuento {
    int64_t apuestas = 0;
    bool conPrecio = true;  // false: the count's tooltip is empty
};

struct Recuentos {
    FilaRecuento iniciales, condicionadas, reducidas;
    std::optional<int32_t> multiplicador;  // nullopt: the labels keep their text
};

// Texts of one row as the window shows them.
struct TextosFila {
    QString apuestas;         // "#,#,0"
    QString tooltipApuestas;  // price, or empty
    QString multiplicador;    // plain number (empty when nullopt)
    QString total;            // multiplier x count, "#,#,0"
    QString tooltipTotal;     // price of the total
};

TextosFila TextosDeFila(const FilaRecuento& fila, std::optional<int32_t> multiplicador,
                        const QLocale& locale, Idioma idioma = Idioma::Espanol);

// "n Números y s Estrellas" / "n Numbers and s Stars".
QString TextoTipoCombinacion(int numeros, int estrellas, Idioma idioma);

// The counts after a change of the selection: C(n,5) initial and conditioned
// bets (0 with fewer than 2 stars), 0 reduced, and the star multiplier.
Recuentos RecuentosIniciales(const MarcasNumeros& numeros, const MarcasEstrellas& estrellas,
                             bool desdeFichero, int16_t modoEstrellas);

// The counts after an import: initial and conditioned = the imported bets; no
// reduced system is on view until the next calculation (the final system now
// holds the imported numbers without stars). The multiplier is left unset.
Recuentos RecuentosImportados(int64_t importadas);

}  // namespace zorvandia
