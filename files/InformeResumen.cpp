#include "files/InformeResumen.h"

#include "core/DireccionWeb.h"
#include "core/Formatos.h"
#include "core/Mensajes.h"
#include "files/CarpetaPrograma.h"
#include "files/EscrituraBase.h"
#include "files/SeccionesFiltrosInforme.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

const QString kFin = u"\r\n"_s;

// A cell of a grid: " 7 ", " 12" or " --".
QString Celda(int valor, bool marcado) {
    if (!marcado) return u" --"_s;
    return u' ' + QString::number(valor) + (valor < 10 ? u" "_s : QString());
}

}  // namespace

QString RejillaNumerosInforme(const MarcasNumeros& numeros) {
    QString texto;
    for (int r = 0; r <= 8; ++r) {
        for (int v = r + 1; v <= kMaxNumeros; v += 9) texto += Celda(v, numeros.test(v - 1));
        texto += kFin;
    }
    return texto;
}

QString RejillaEstrellasInforme(const MarcasEstrellas& estrellas) {
    QString texto;
    for (int r = 0; r <= 3; ++r) {
        for (int s = r + 1; s <= kMaxEstrellas; s += 4) texto += Celda(s, estrellas.test(s - 1));
        texto += kFin;
    }
    return texto;
}

QString TextoInformeResumen(const VistaBase& vista, const Estado& estado,
                            const CuentasVista& cuentas, const QString& web,
                            const QLocale& locale) {
    const Idioma idioma = estado.Idioma;
    const auto T = [idioma](const QString& es, const QString& en) { return Texto(idioma, es, en); };
    const int64_t m = cuentas.multiplicador;
    const int64_t b = estado.NumApuestasImportadas > 0 || cuentas.reducidas > 0
                          ? cuentas.reducidas
                          : cuentas.condicionadas;
    QString t;
    t += T(u"RESUMEN"_s, u"SUMMARY"_s) + kFin + kFin;
    t += T(u"Programa           : ZORVAN "_s, u"Program            : ZORVAN "_s) +
         QString::fromUtf16(kVersionPrograma) + kFin;
    t += u"Web                : "_s + DireccionVisible(web) + kFin;
    t += T(u"Nombre combinación : "_s, u"Name               : "_s) + vista.ficheroBASE + kFin;
    t += T(u"Nº de Apuestas     : "_s, u"Tickets            : "_s) + FormatoEntero(b, locale) +
         u" x "_s + QString::number(m) + u" = "_s + FormatoEntero(m * b, locale) + kFin;
    t += T(u"Importe            : "_s, u"Prize              : "_s) + FormatoPrecio(m * b, locale) +
         kFin + kFin;
    t += T(u"COMBINACION"_s, u"COMBINATION"_s) + kFin + kFin;
    t += T(u"NUMEROS:"_s, u"NUMBERS:"_s) + kFin + kFin;
    t += RejillaNumerosInforme(vista.numeros) + kFin + kFin;
    t += T(u"ESTRELLAS:"_s, u"STARS:"_s) + kFin + kFin;
    t += RejillaEstrellasInforme(vista.estrellas) + kFin;
    if (vista.desdeFichero)
        t += T(u"Base desde Fichero : "_s, u"Base from File : "_s) + vista.rutaASCII + kFin + kFin;
    bool alguno = false;
    for (const uint8_t valor : estado.Activados) alguno = alguno || valor != 0;
    if (alguno) {
        t += T(u"FILTROS"_s, u"FILTERS"_s) + kFin + kFin;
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
