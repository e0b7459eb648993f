#include "files/EscrituraBase.h"

#include <utility>
#include <vector>

#include "files/LecturaFiltros.h"
#include "files/ListasXML.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

using Atributos = std::vector<std::pair<QString, QString>>;

// Builds the document text line by line.
class Escritor {
  public:
    void Abrir(const QString& nombre, const Atributos& atributos = {}) {
        Linea(u'<' + nombre + Lista(atributos) + u'>');
    }
    void Cerrar(const QString& nombre) { Linea(u"</"_s + nombre + u'>'); }
    // An element without children: "' />", or "'/>" when `junto`.
    void Vacio(const QString& nombre, const Atributos& atributos, bool junto = false) {
        Linea(u'<' + nombre + Lista(atributos) + (junto ? u"/>"_s : u" />"_s));
    }
    QString Texto() const { return texto_; }

  private:
    static QString Lista(const Atributos& atributos) {
        QString t;
        for (const auto& [nombre, valor] : atributos)
            t += u' ' + nombre + u"='"_s + EscaparAtributo(valor) + u'\'';
        return t;
    }
    void Linea(const QString& linea) { texto_ += linea + u"\r\n"_s; }

    QString texto_;
};

template <typename Marcas>
QString ListaMarcas(const Marcas& marcas) {
    QStringList lista;
    for (size_t i = 0; i < marcas.size(); ++i)
        if (marcas.test(i)) lista.append(QString::number(i + 1));
    return lista.join(u',');
}

QString Numero(int valor) {
    return QString::number(valor);
}

void EscribirFiltro(Escritor& e, const Estado& estado, int k) {
    const ConfiguracionFiltros& f = estado.Filtros;
    e.Abrir(u"Filtro"_s, {{u"nombre"_s, NombreFiltroXML(FiltroDe(k))},
                          {u"activado"_s, Numero(estado.Activados[k])}});
    const auto valores = [](const auto& tabla, int desde, int hasta) {
        return Atributos{{u"valores"_s, ListaIndices(tabla, desde, hasta)}};
    };
    switch (FiltroDe(k)) {
        case Filtro::BajosAltos:
            e.Vacio(u"Bajos"_s, valores(f.Bajos, 0, 5));
            e.Vacio(u"Altos"_s, valores(f.Altos, 0, 5));
            break;
        case Filtro::Decenas:
            e.Vacio(u"Decena0109"_s, valores(f.Decena0109, 0, 5));
            e.Vacio(u"Decena1019"_s, valores(f.Decena1019, 0, 5));
            e.Vacio(u"Decena2029"_s, valores(f.Decena2029, 0, 5));
            e.Vacio(u"Decena3039"_s, valores(f.Decena3039, 0, 5));
            e.Vacio(u"Decena4050"_s, valores(f.Decena4050, 0, 5));
            e.Vacio(u"FigurasDecenas"_s, {{u"valores"_s, ListaSieteValores(f.FigurasDecenas)}},
                    true);
            break;
        case Filtro::Distancias:
            for (const auto& [nombre, campo] : kCamposDistancias)
                e.Vacio(QString::fromUtf16(nombre), {{u"valor"_s, Numero(f.*campo)}});
            break;
        case Filtro::Grupos:
            // Only the groups in use (with a hit count) are written.
            for (int g = 1; g <= kNumGrupos; ++g) {
                if (ListaIndices(f.GruposAciertos[g], 0, 5).isEmpty()) continue;
                e.Abrir(u"grupo"_s, {{u"numero"_s, Numero(g)}});
                e.Vacio(u"numeros"_s, valores(f.GruposNumeros[g], 1, kMaxNumeros));
                e.Vacio(u"aciertos"_s, valores(f.GruposAciertos[g], 0, 5));
                e.Cerrar(u"grupo"_s);
            }
            break;
        case Filtro::ParesImpares:
            e.Vacio(u"ParesActivos"_s, valores(f.ParesActivos, 0, 5));
            break;
        case Filtro::Seguidos:
            e.Vacio(u"NumerosSeguidos"_s, valores(f.NumerosSeguidos, 0, 5));
            e.Vacio(u"FigurasSeguidos"_s, {{u"valores"_s, ListaSieteValores(f.FigurasSeguidos)}},
                    true);
            break;
        case Filtro::Sumas:
            e.Abrir(u"intervalos"_s);
            for (int i = 1; i <= 6; ++i)
                e.Vacio(u"intervalo"_s,
                        {{u"numero"_s, Numero(i)},
                         {u"suma"_s, Numero(f.SumaMinima[i]) + u'-' + Numero(f.SumaMaxima[i])}},
                        true);
            e.Cerrar(u"intervalos"_s);
            break;
        case Filtro::Terminaciones:
            for (int d = 0; d <= 9; ++d)
                e.Vacio(u"TerminadosEn"_s, {{u"id"_s, Numero(d)},
                                            {u"valores"_s, ListaIndices(f.TerminadosEn[d], 0, 5)}});
            e.Vacio(u"SumaTerminaciones"_s,
                    {{u"suma"_s, Numero(f.SumaTerminacionesMinimo) + u'-' +
                                     Numero(f.SumaTerminacionesMaximo)}},
                    true);
            e.Vacio(u"FigurasTerminaciones"_s,
                    {{u"valores"_s, ListaSieteValores(f.FigurasTerminaciones)}}, true);
            break;
        case Filtro::GruposRelacionados:
            for (int g = 1; g <= kNumBloques; ++g) {
                // Subgroups are read back by position, so an empty subgroup
                // before the last one with numbers is written too (as an empty
                // list): skipping it would move the later ones up on loading.
                int ultimo = 0;
                for (int s = 1; s <= 4; ++s)
                    if (!ListaIndices(f.SubgruposNumeros[(g - 1) * 4 + s], 1, kMaxNumeros)
                             .isEmpty())
                        ultimo = s;
                if (ultimo == 0) continue;
                e.Abrir(u"grupo"_s, {{u"numero"_s, Numero(g)}});
                e.Abrir(u"subgrupos"_s);
                for (int s = 1; s <= ultimo; ++s) {
                    const int slot = (g - 1) * 4 + s;
                    e.Vacio(
                        u"subgrupo"_s,
                        {{u"numero"_s, Numero(slot)},
                         {u"numeros"_s, ListaIndices(f.SubgruposNumeros[slot], 1, kMaxNumeros)}});
                }
                e.Cerrar(u"subgrupos"_s);
                e.Abrir(u"condiciones"_s);
                for (int b = 1; b <= 4; ++b) {
                    const QString aciertos =
                        ListaIndices(f.CondicionesAciertos[(g - 1) * 4 + b], 0, 5);
                    if (!aciertos.isEmpty())
                        e.Vacio(u"aciertos"_s,
                                {{u"bloque"_s, Numero(b)}, {u"valores"_s, aciertos}});
                }
                e.Cerrar(u"condiciones"_s);
                e.Cerrar(u"grupo"_s);
            }
            break;
        case Filtro::Posiciones:
            for (int i = 1; i <= 5; ++i)
                e.Vacio(u"Bola"_s, {{u"id"_s, Numero(i)},
                                    {u"valores"_s, ListaIndices(f.Posiciones[i], 1, kMaxNumeros)}});
            break;
    }
    e.Cerrar(u"Filtro"_s);
}

void EscribirReduccion(Escritor& e, const VistaBase& v) {
    const OpcionesReduccionTexto& r = v.reduccion;
    e.Abrir(u"Reduccion"_s);
    e.Vacio(u"Tipo"_s, {{u"descripcion"_s, r.tipo < 0 ? QString() : TextoGarantia(r.tipo)},
                        {u"valor"_s, Numero(r.tipo)}});
    e.Vacio(u"Porcentaje"_s, {{u"valor"_s, r.porcentaje}});
    e.Vacio(u"ActivarPorcentaje"_s, {{u"valor"_s, r.modoNumApuestas ? u"0"_s : u"1"_s}});
    e.Vacio(u"NuApuestas"_s, {{u"valor"_s, r.nColumnas}});
    e.Vacio(u"ActivarCiclos"_s, {{u"valor"_s, Numero(r.ciclos)}});
    e.Vacio(u"Aleatorio"_s, {{u"valor"_s, Numero(r.aleatorio)}});
    e.Vacio(u"Estrellas"_s, {{u"descripcion"_s, TextoModoEstrellas(v.modoEstrellas)},
                             {u"valor"_s, Numero(v.modoEstrellas)}});
    e.Cerrar(u"Reduccion"_s);
}

}  // namespace

QString TextoModoEstrellas(int16_t modo) {
    switch (modo) {
        case kEstrellasTodosLosPares:
            return u"2 (n)"_s;
        case kEstrellasConsecutivas:
            return u"1 (n-1)"_s;
        case kEstrellasAlAzar:
            return u"Random"_s;
        case kEstrellasSecuencial:
            return u"Secuential"_s;
        default:
            return {};
    }
}

QString EscribirBaseXML(const VistaBase& vista, const Estado& estado, const QDateTime& momento,
                        const QLocale& locale) {
    Escritor e;
    e.Abrir(u"XML"_s);
    e.Abrir(u"BASE"_s);
    e.Vacio(u"DatosGeneracionFicheroXML"_s,
            {{u"fecha"_s, locale.toString(momento.date(), QLocale::ShortFormat)},
             {u"hora"_s, momento.time().toString(u"HH:mm:ss"_s)}},
            true);
    e.Vacio(u"Programa"_s, {{u"nombre"_s, QString::fromUtf16(kNombrePrograma)},
                            {u"version"_s, QString::fromUtf16(kVersionPrograma)}});
    e.Abrir(u"Combinacion"_s);
    e.Vacio(u"Base_Numeros"_s, {{u"numeros"_s, ListaMarcas(vista.numeros)}}, true);
    e.Vacio(u"Base_Estrellas"_s, {{u"estrellas"_s, ListaMarcas(vista.estrellas)}}, true);
    e.Cerrar(u"Combinacion"_s);
    QStringList ganadora;
    for (const uint8_t v : estado.CombinacionGanadora) ganadora.append(Numero(v));
    e.Vacio(u"CombinacionGanadora"_s, {{u"valor"_s, ganadora.join(u',')}});
    e.Vacio(u"BaseASCII"_s, {{u"valor"_s, vista.rutaASCII}});
    e.Abrir(u"Filtros"_s);
    for (int k = 0; k < kNumFiltros; ++k) EscribirFiltro(e, estado, k);
    e.Cerrar(u"Filtros"_s);
    EscribirReduccion(e, vista);
    e.Cerrar(u"BASE"_s);
    e.Cerrar(u"XML"_s);
    return e.Texto();
}

}  // namespace zorvandia
