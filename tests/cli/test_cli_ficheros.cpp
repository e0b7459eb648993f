#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/ComandoCalc.h"
#include "core/Mensajes.h"
#include "files/InformeEliminadas.h"
#include "files/InformeResumen.h"
#include "files/LecturaBase.h"
#include "tests/apoyo/AyudaPruebas.h"
#include "tests/apoyo/EjecutarCli.h"
#include "ui/Enlaces.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

namespace {

// The calculation of base_calculo.xml, set up by hand without the file.
cli::SesionCalc SesionDirecta() {
    cli::SesionCalc s;
    ConfiguracionFiltros& f = s.estado.Filtros;
    f.Bajos = {0, 0, 1, 1, 1, 0};
    f.Decena0109[0] = 1;  // switched off
    for (int v = 1; v <= 5; ++v) f.GruposNumeros[1][v] = 1;
    f.GruposAciertos[1] = {1, 1, 1, 0, 0, 0};
    f.ParesActivos = {0, 1, 1, 1, 1, 0};
    f.NumerosSeguidos = {0, 1, 1, 0, 0, 0};
    f.SumaMinima[1] = 90, f.SumaMaxima[1] = 180;
    f.SumaTerminacionesMinimo = 40;  // switched off
    for (int v = 1; v <= 6; ++v) f.Posiciones[1][v] = 1;
    s.estado.Activados = {1, 0, 0, 1, 1, 1, 1, 0, 0, 1};
    EntradaCalculo& e = s.peticion.entrada;
    for (int v : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50})
        e.numeros.set(v - 1);
    e.estrellas = MarcasEstrellas().set(0).set(1).set(2);
    e.reduccion = {kGarantia4, u"100"_s, u"1"_s, false, false, false};
    e.modoEstrellas = kEstrellasTodosLosPares;
    return s;
}

}  // namespace

TEST(CliFicheros, CalcConBaseAplicaSusFiltrosComoUnCalculoDirecto) {
    cli::SesionCalc directa = SesionDirecta();
    double segundos = 0, ciclos = 0;
    const ResultadoCalculo r = cli::CalcularSesion(directa, segundos, ciclos);
    ASSERT_EQ(r.fin, FinCalculo::Hecho);
    const SalidaCli s =
        EjecutarCli({u"calc"_s, u"--base"_s, Datos("base_calculo.xml"), u"--json"_s});
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    const QJsonObject j = Json(s);
    EXPECT_EQ(j[u"initial_count"_s].toInteger(), r.recuentos.iniciales.apuestas);
    EXPECT_EQ(j[u"conditioned_count"_s].toInteger(), r.recuentos.condicionadas.apuestas);
    EXPECT_EQ(j[u"reduced_count"_s].toInteger(), r.recuentos.reducidas.apuestas);
    EXPECT_EQ(j[u"multiplier"_s].toInteger(), r.recuentos.multiplicador.value_or(-1));
    EXPECT_LT(r.recuentos.condicionadas.apuestas, r.recuentos.iniciales.apuestas);
    // One entry per active filter, in filter order.
    const QJsonArray eliminadas = j[u"eliminated"_s].toArray();
    qsizetype e = 0;
    for (int k = 0; k < kNumFiltros; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(r.eliminadas[k].has_value(), directa.estado.Activados[k] == 1);
        if (!r.eliminadas[k]) continue;
        ASSERT_LT(e, eliminadas.size());
        EXPECT_EQ(eliminadas[e][u"filter"_s].toInt(), k);
        EXPECT_EQ(eliminadas[e++][u"count"_s].toInt(), *r.eliminadas[k]);
    }
    EXPECT_EQ(e, eliminadas.size());

    // Options given after the file override it: the shortcut keeps every candidate.
    const SalidaCli atajo = EjecutarCli(
        {u"calc"_s, u"--base"_s, Datos("base_calculo.xml"), u"--type"_s, u"0"_s, u"--json"_s});
    ASSERT_EQ(atajo.codigo, 0) << atajo.err.toStdString();
    EXPECT_EQ(Json(atajo)[u"reduced_count"_s].toInteger(), r.recuentos.condicionadas.apuestas);

    // All ten filters of base_completa.xml together leave no bet of its ten numbers.
    const SalidaCli vacia = EjecutarCli({u"calc"_s, u"--base"_s, Datos("base_completa.xml")});
    EXPECT_EQ(vacia.codigo, cli::kSalidaRechazo);
    EXPECT_TRUE(vacia.err.contains(Mensaje(Msj::CeroApuestasTrasFiltrar, Idioma::Espanol)))
        << vacia.err.toStdString();
}

TEST(CliFicheros, FicherosRechazadosSalenCon2YSusMensajesEnElIdioma) {
    const SalidaCli base =
        EjecutarCli({u"calc"_s, u"--base"_s, Datos("base_casos.xml"), u"--lang"_s, u"en"_s});
    EXPECT_EQ(base.codigo, cli::kSalidaRechazo);
    EXPECT_TRUE(base.err.contains(u"ERRORS found opening XML File:"_s)) << base.err.toStdString();
    EXPECT_TRUE(base.err.contains(u"WINNING NUMBERS : STARS > 11"_s));
    EXPECT_TRUE(base.out.isEmpty());

    const SalidaCli rota = EjecutarCli({u"calc"_s, u"--base"_s, Datos("base_rota.xml")});
    EXPECT_EQ(rota.codigo, cli::kSalidaRechazo);
    EXPECT_TRUE(rota.err.contains(u"FICHERO : ERROR AL ABRIR EL FICHERO"_s));

    const SalidaCli ascii =
        EjecutarCli({u"calc"_s, u"--ascii"_s, Datos("base_rota.xml"), u"--json"_s});
    EXPECT_EQ(ascii.codigo, cli::kSalidaRechazo);
    EXPECT_TRUE(ascii.err.contains(u"ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO ("_s));

    const SalidaCli sinBase = EjecutarCli({u"report"_s, u"summary"_s});
    EXPECT_EQ(sinBase.codigo, cli::kSalidaRechazo);

    // An option where the file name should be is no file name.
    const SalidaCli opcion =
        EjecutarCli({u"calc"_s, u"--base"_s, u"--json"_s, u"--lang"_s, u"en"_s});
    EXPECT_EQ(opcion.codigo, cli::kSalidaRechazo);
    EXPECT_TRUE(opcion.err.contains(u"--base: missing value"_s)) << opcion.err.toStdString();

    // A later --numbers that leaves out a number of the imported bets is a
    // refused input, for the calculation and the reports alike.
    for (const QString& comando : {u"calc"_s, u"report"_s}) {
        QStringList args{comando};
        if (comando == u"report"_s)
            args << u"summary"_s << u"--base"_s << Datos("base_calculo.xml");
        args << u"--ascii"_s << Datos("ascii_espacios.txt") << u"--numbers"_s << u"1-10"_s
             << u"--lang"_s << u"en"_s;
        const SalidaCli s = EjecutarCli(args);
        EXPECT_EQ(s.codigo, cli::kSalidaRechazo) << s.err.toStdString();
        EXPECT_TRUE(s.err.contains(u"which --numbers does not mark"_s)) << s.err.toStdString();
    }
}

TEST(CliFicheros, CalcDesdeUnFicheroASCII) {
    const SalidaCli s =
        EjecutarCli({u"calc"_s, u"--ascii"_s, Datos("ascii_espacios.txt"), u"--json"_s});
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    const QJsonObject j = Json(s);
    EXPECT_EQ(j[u"initial_count"_s].toInt(), 4);  // five bets, one repeated
    EXPECT_EQ(j[u"reduced_count"_s].toInt(), 4);
    EXPECT_EQ(j[u"multiplier"_s].toInt(), 1);
    EXPECT_EQ(j[u"numbers"_s].toArray().size(), 18);
    // The star question was asked and answered Yes; the repeat warning follows.
    EXPECT_TRUE(s.err.contains(u"SOLO SE TRATARAN LOS NUMEROS"_s));
    EXPECT_TRUE(s.err.contains(u"TOTAL apuestas repetidas: 1"_s));
}

TEST(CliFicheros, InformesTrasElCalculo) {
    const SalidaCli calculo =
        EjecutarCli({u"calc"_s, u"--base"_s, Datos("base_calculo.xml"), u"--json"_s});
    const QJsonObject j = Json(calculo);
    // What the window would show for the same file and counts.
    VistaBase vista;
    Estado estado;
    CargarBase(Datos("base_calculo.xml"), vista, estado);
    vista.ficheroBASE = u"base_calculo.xml"_s;
    const CuentasVista cuentas{j[u"initial_count"_s].toInteger(),
                               j[u"conditioned_count"_s].toInteger(),
                               j[u"reduced_count"_s].toInteger(), j[u"multiplier"_s].toInt()};
    for (const QJsonValue& f : j[u"eliminated"_s].toArray())
        estado.EliminadasPorFiltro[f[u"filter"_s].toInt()] = f[u"count"_s].toInt();
    const QLocale locale = QLocale::system();

    for (const Idioma idioma : {Idioma::Espanol, Idioma::Ingles}) {
        const QString lang = CodigoIdioma(idioma);
        SCOPED_TRACE(lang.toStdString());
        estado.Idioma = idioma;
        const SalidaCli resumen = EjecutarCli(
            {u"report"_s, u"summary"_s, u"--base"_s, Datos("base_calculo.xml"), u"--lang"_s, lang});
        ASSERT_EQ(resumen.codigo, 0) << resumen.err.toStdString();
        EXPECT_EQ(resumen.out, TextoInformeResumen(vista, estado, cuentas, DireccionWeb(), locale)
                                   .replace(u"\r\n"_s, u"\n"_s));
        const SalidaCli eliminadas = EjecutarCli({u"report"_s, u"eliminated"_s, u"--lang"_s, lang,
                                                  u"--base"_s, Datos("base_calculo.xml")});
        ASSERT_EQ(eliminadas.codigo, 0) << eliminadas.err.toStdString();
        EXPECT_EQ(eliminadas.out,
                  TextoInformeEliminadas(estado, cuentas, locale).replace(u"\r\n"_s, u"\n"_s));
    }
}
