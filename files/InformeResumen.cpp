/*
 * Builds the summary report text and shows it in the editor. TextoInformeResumen first writes the
 * program, the web address, the combination name, the bet count and the cost. It then writes the
 * number and star grids from RejillaNumerosInforme and RejillaEstrellasInforme, the ASCII path
 * when the base comes from a file, and a section for each filter whose Activados value is 1. Every
 * line ends in CR LF (kFin).
 */
#include "files/InformeResumen.h"

#include "core/DireccionWeb.h"
#include "core/Formatos.h"
#include "core/Mensajes.h"
#include "core/Traduccion.h"
#include "files/CarpetaPrograma.h"
#include "files/EscrituraBase.h"
#include "files/SeccionesFiltrosInforme.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

const QString kFin = u"\r\n"_s;

// A cell of a grid: " 7 ", " 12" or " --".
QString Celda(int valor, bool marcado) {
    // Every cell is three characters wide: " --" when unmarked, a one-digit value padded on the
    // right (" 7 "), or a two-digit value (" 12"), so the columns line up.
    if (!marcado) return u" --"_s;
    return u' ' + QString::number(valor) + (valor < 10 ? u" "_s : QString());
}

}  // namespace

QString RejillaNumerosInforme(const MarcasNumeros& numeros) {
    QString texto;
    // Nine rows filled column-wise: row r holds r+1, r+10, r+19 and so on, up to kMaxNumeros. With
    // 50 numbers, rows 0 to 4 get six cells (row 4 ends at 50) and rows 5 to 8 get five (row 5
    // ends at 42). Bit v-1 holds number v.
    for (int r = 0; r <= 8; ++r) {
        for (int v = r + 1; v <= kMaxNumeros; v += 9) texto += Celda(v, numeros.test(v - 1));
        texto += kFin;
    }
    return texto;
}

QString RejillaEstrellasInforme(const MarcasEstrellas& estrellas) {
    QString texto;
    // Four rows holding r+1, r+5, r+9 and so on, up to NumEstrellas(). With 12 stars every row has
    // three cells; with 11 the last row has only 4 and 8.
    for (int r = 0; r <= 3; ++r) {
        for (int s = r + 1; s <= NumEstrellas(); s += 4) texto += Celda(s, estrellas.test(s - 1));
        texto += kFin;
    }
    return texto;
}

QString TextoInformeResumen(const VistaBase& vista, const Estado& estado,
                            const CuentasVista& cuentas, const QString& web,
                            const QLocale& locale) {
    const Idioma idioma = estado.Idioma;
    const int64_t m = cuentas.multiplicador;
    // Uses the reduced count once there is an import or a reduction, and the conditioned count
    // otherwise. For example, no import with reducidas 0 uses condicionadas. The cost below is
    // priced on m*b.
    const int64_t b = estado.NumApuestasImportadas > 0 || cuentas.reducidas > 0
                          ? cuentas.reducidas
                          : cuentas.condicionadas;
    QString t;
    t += En(idioma).translate("InformeResumen", "RESUMEN") + kFin + kFin;
    t += En(idioma).translate("InformeResumen", "Programa           : ZORVAN ") +
         QString::fromUtf16(kVersionPrograma) + kFin;
    t += u"Web                : "_s + DireccionVisible(web) + kFin;
    t += En(idioma).translate("InformeResumen", "Nombre combinación : ") + vista.ficheroBASE + kFin;
    t += En(idioma).translate("InformeResumen", "Nº de Apuestas     : ") +
         FormatoEntero(b, locale) + u" x "_s + QString::number(m) + u" = "_s +
         FormatoEntero(m * b, locale) + kFin;
    t += En(idioma).translate("InformeResumen", "Importe            : ") +
         FormatoPrecio(m * b, locale, idioma) + kFin + kFin;
    t += En(idioma).translate("InformeResumen", "COMBINACION") + kFin + kFin;
    t += En(idioma).translate("InformeResumen", "NUMEROS:") + kFin + kFin;
    t += RejillaNumerosInforme(vista.numeros) + kFin + kFin;
    t += En(idioma).translate("InformeResumen", "ESTRELLAS:") + kFin + kFin;
    t += RejillaEstrellasInforme(vista.estrellas) + kFin;
    if (vista.desdeFichero)
        t += En(idioma).translate("InformeResumen", "Base desde Fichero : ") + vista.rutaASCII +
             kFin + kFin;
    bool alguno = false;
    // The FILTROS heading appears when any Activados value is non-zero, but the loop below writes
    // sections only for the value 1.
    for (const uint8_t valor : estado.Activados) alguno = alguno || valor != 0;
    if (alguno) {
        t += En(idioma).translate("InformeResumen", "FILTROS") + kFin + kFin;
        for (int k = 0; k < kNumFiltros; ++k)
            if (estado.Activados[k] == 1) t += SeccionFiltroInforme(k, estado.Filtros, idioma);
    }
    return t;
}

bool InformeResumen(const VistaBase& vista, const Estado& estado, const CuentasVista& cuentas,
                    const QString& web, const QLocale& locale, Plataforma& plataforma) {
    return MostrarEnEditor(QString::fromUtf16(kFicheroInformeResumen),
                           TextoInformeResumen(vista, estado, cuentas, web, locale), estado.Idioma,
                           plataforma);
}

}  // namespace zorvandia
