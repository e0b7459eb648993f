#include "files/SeccionesFiltrosInforme.h"

#include "core/Estado.h"
#include "core/Filtros.h"
#include "core/Mensajes.h"
#include "files/ListasXML.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

const QString kFin = u"\r\n"_s;

class Seccion {
  public:
    Seccion(const ConfiguracionFiltros& filtros, int16_t idioma) : f(filtros), idioma_(idioma) {}

    QString T(const QString& es, const QString& en) const { return Texto(idioma_, es, en); }
    void Linea(const QString& linea) { texto += linea + kFin; }
    template <typename Tabla>
    static QString Lista(const Tabla& tabla, int desde, int hasta) {
        return ListaIndices(tabla, desde, hasta);
    }
    static QString Par(int minimo, int maximo) {
        return QString::number(minimo) + u'-' + QString::number(maximo);
    }

    void BajosAltos() {
        Linea(T(u"Filtro BAJOS Y ALTOS:"_s, u"Filter LOW AND HIGH NUMBERS:"_s));
        Linea(T(u"Números 01 al 24: "_s, u"Numbers 01 to 24: "_s) + Lista(f.Bajos, 0, 5));
        Linea(T(u"Números 25 al 50: "_s, u"Numbers 25 to 50: "_s) + Lista(f.Altos, 0, 5));
    }

    void Decenas() {
        Linea(T(u"Filtro DECENAS:"_s, u"Filter TENS:"_s));
        Linea(T(u"Decena del 01 al 09: "_s, u"From 01 to 09: "_s) + Lista(f.Decena0109, 0, 5));
        Linea(T(u"Decena del 10 al 19: "_s, u"From 10 to 19: "_s) + Lista(f.Decena1019, 0, 5));
        Linea(T(u"Decena del 20 al 29: "_s, u"From 20 to 29: "_s) + Lista(f.Decena2029, 0, 5));
        Linea(T(u"Decena del 30 al 39: "_s, u"From 30 to 39: "_s) + Lista(f.Decena3039, 0, 5));
        Linea(T(u"Decena del 40 al 50: "_s, u"From 40 to 50: "_s) + Lista(f.Decena4050, 0, 5));
        Linea(T(u"Figuras jugadas: "_s, u"Figures: "_s) + NombresFiguras(f.FigurasDecenas));
    }

    void Distancias() {
        Linea(T(u"Filtro DISTANCIAS:"_s, u"Filter DISTANCES:"_s));
        Linea(T(u"Distancia entre números 1 y 2(Mín-Máx): "_s, u"Numbers 1 and 2: "_s) +
              Par(f.Distancia12Minima, f.Distancia12Maxima));
        Linea(T(u"Distancia entre números 2 y 3(Mín-Máx): "_s, u"Numbers 2 and 3: "_s) +
              Par(f.Distancia23Minima, f.Distancia23Maxima));
        Linea(T(u"Distancia entre números 3 y 4(Mín-Máx): "_s, u"Numbers 3 and 4: "_s) +
              Par(f.Distancia34Minima, f.Distancia34Maxima));
        Linea(T(u"Distancia entre números 4 y 5(Mín-Máx): "_s, u"Numbers 4 and 5: "_s) +
              Par(f.Distancia45Minima, f.Distancia45Maxima));
        Linea(T(u"Distancias ordenadas: "_s, u"Ordered Distances: "_s) +
              (f.DistanciasOrdenadas != 0 ? T(u"Si"_s, u"Yes"_s) : u"No"_s));
        Linea(T(u"Distancia general números del 1 al 5(Mín-Máx): "_s,
                u"General(Numbers from 1 to 5): "_s) +
              Par(f.Distancia15Minima, f.Distancia15Maxima));
    }

    // One block per group in use (with a hit count), each ended by a blank line.
    void Grupos() {
        Linea(T(u"Filtro GRUPOS DE NUMEROS:"_s, u"Filter GROUPS OF NUMBERS:"_s));
        for (int g = 1; g <= kNumGrupos; ++g) {
            const QString aciertos = Lista(f.GruposAciertos[g], 0, 5);
            if (aciertos.isEmpty()) continue;
            Linea(T(u"Grupo "_s, u"Group "_s) + QString::number(g));
            Linea(T(u"Números en el grupo: "_s, u"Numbers in the group: "_s) +
                  Lista(f.GruposNumeros[g], 1, kMaxNumeros));
            Linea(T(u"Aciertos en el grupo: "_s, u"Success in the group: "_s) + aciertos);
            Linea({});
        }
    }

    void ParesImpares() {
        Linea(T(u"Filtro PARES E IMPARES:"_s, u"Filter ODD AND EVEN NUMBERS:"_s));
        QStringList pares;
        for (int e = 0; e <= 5; ++e)
            if (f.ParesActivos[e] == 1) pares.append(Par(e, 5 - e));
        Linea(T(u"Números jugados (Pares-Impares): "_s, u"Numbers (Even-Odd): "_s) +
              pares.join(u','));
    }

    void Seguidos() {
        Linea(T(u"Filtro SEGUIDOS:"_s, u"Filter FOLLOWED NUMBERS:"_s));
        Linea(T(u"Números Seguidos: "_s, u"Followed Numbers: "_s) + Lista(f.NumerosSeguidos, 1, 5));
        Linea(T(u"Figuras jugadas: "_s, u"Figures: "_s) + NombresFiguras(f.FigurasSeguidos));
    }

    void Sumas() {
        Linea(T(u"Filtro SUMAS:"_s, u"Filter SUMS:"_s));
        for (int i = 1; i <= 6; ++i)
            Linea(T(u"Intervalo "_s, u"Interval "_s) + QString::number(i) +
                  T(u"(Suma Mín-Máx): "_s, u"(Sum Min-Max): "_s) +
                  Par(f.SumaMinima[i], f.SumaMaxima[i]));
    }

    void Terminaciones() {
        Linea(T(u"Filtro TERMINACIONES:"_s, u"Filter COMPLETIONS:"_s));
        for (int d = 0; d <= 9; ++d)
            Linea(T(u"Terminados en "_s, u"Completions to "_s) + QString::number(d) + u": "_s +
                  Lista(f.TerminadosEn[d], 0, 5));
        Linea(T(u"Figuras jugadas: "_s, u"Figures: "_s) + NombresFiguras(f.FigurasTerminaciones));
        Linea(T(u"Suma de Terminaciones: "_s, u"Sum of Completions: "_s) +
              Par(f.SumaTerminacionesMinimo, f.SumaTerminacionesMaximo));
    }

    // The first j subgroups of each group, j being how many of its four hold
    // numbers (as the filter counts them), then its conditions in use.
    void Relacionados() {
        Linea(T(u"Filtro GRUPOS RELACIONADOS:"_s, u"Filter RELATED GROUPS:"_s));
        for (int g = 1; g <= kNumBloques; ++g) {
            const int base = (g - 1) * 4;
            int j = 0;
            for (int s = 1; s <= 4; ++s)
                if (!Lista(f.SubgruposNumeros[base + s], 1, kMaxNumeros).isEmpty()) ++j;
            if (j == 0) continue;
            Linea(T(u"GRUPO "_s, u"GROUP "_s) + QString::number(g));
            for (int s = 1; s <= j; ++s)
                Linea(T(u"Números en Subgrupo "_s, u"Numbers in Subgroup "_s) +
                      QString::number(base + s) + u": "_s +
                      ListaIndices(f.SubgruposNumeros[base + s], 1, kMaxNumeros, u" "_s, true));
            for (int s = 1; s <= 4; ++s) {
                const QString aciertos = Lista(f.CondicionesAciertos[base + s], 0, 5);
                if (!aciertos.isEmpty())
                    Linea(T(u"Aciertos en algún Subgrupo: "_s,
                            u"Success in anyone of the Subgroups: "_s) +
                          aciertos);
            }
        }
    }

    void Posiciones() {
        Linea(T(u"Filtro POSICIONES:"_s, u"Filter POSITIONS:"_s));
        Linea(T(u"Números seleccionados en cada bola:"_s, u"Selected numbers in balls:"_s));
        for (int i = 1; i <= 5; ++i) {
            const QString numeros = Lista(f.Posiciones[i], 1, kMaxNumeros);
            Linea(T(u"BOLA "_s, u"BALL "_s) + QString::number(i) + u": "_s +
                  (numeros.isEmpty() ? u"-"_s : numeros));
        }
    }

    const ConfiguracionFiltros& f;
    QString texto;

  private:
    int16_t idioma_;
};

}  // namespace

QString NombresFiguras(const Figuras& figuras) {
    static const char16_t* const kNombres[8] = {u"",      u"5-0",   u"4-1",     u"3-2",
                                                u"3-1-1", u"2-2-1", u"2-1-1-1", u"1-1-1-1-1"};
    QStringList nombres;
    for (int i = 1; i <= 7; ++i)
        if (figuras[i] == 1) nombres.append(QString::fromUtf16(kNombres[i]));
    return nombres.join(u',');
}

QString SeccionFiltroInforme(int k, const ConfiguracionFiltros& filtros, int16_t idioma) {
    Seccion s(filtros, idioma);
    switch (FiltroDe(k)) {
        case Filtro::BajosAltos:
            s.BajosAltos();
            break;
        case Filtro::Decenas:
            s.Decenas();
            break;
        case Filtro::Distancias:
            s.Distancias();
            break;
        case Filtro::Grupos:
            s.Grupos();
            return s.texto;  // each group ends with its own blank line
        case Filtro::ParesImpares:
            s.ParesImpares();
            break;
        case Filtro::Seguidos:
            s.Seguidos();
            break;
        case Filtro::Sumas:
            s.Sumas();
            break;
        case Filtro::Terminaciones:
            s.Terminaciones();
            break;
        case Filtro::GruposRelacionados:
            s.Relacionados();
            break;
        case Filtro::Posiciones:
            s.Posiciones();
            break;
        default:
            return {};
    }
    s.Linea({});
    return s.texto;
}

}  // namespace zorvandia
