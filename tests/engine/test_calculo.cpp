/*
 * Runs Calcular with a view whose reduction returns a fixed number of bets and records its calls
 * in order, and with a recording platform that keeps the messages and progress shown. Each test
 * builds a fresh Ejecucion, marks the lowest numbers and stars with Entrada, and checks how the
 * run ended, the counts at each stage, the bets left in the state and the order of the view's
 * effects.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/Combinatoria.h"
#include "core/Mensajes.h"
#include "core/PlataformaGrabadora.h"
#include "engine/Calculo.h"

using namespace zorvandia;
using namespace Qt::StringLiterals;

namespace {

// Records the driver's effects; the reduction is replaced by a fixed answer
// so that these tests look at the driver alone.
class VistaDePrueba : public VistaCalculo {
  public:
    // The number of bets the reduction reports; tests set it before running.
    int32_t respuesta = 0;
    // How many times Calcular asked for a reduction; it stays 0 when Calcular takes the shortcut.
    int reducciones = 0;
    // The view's calls in order, so tests can check that a run disables the view, shows the wait
    // and then restores both.
    QStringList efectos;
    void Deshabilitar() override { efectos << u"deshabilitar"_s; }
    void Habilitar() override { efectos << u"habilitar"_s; }
    void MostrarEspera(bool v) override { efectos << (v ? u"espera"_s : u"fin espera"_s); }
    int32_t EjecutarReduccion(Estado& e, OpcionesReduccionTexto&) override {
        ++reducciones;
        // Calcular must hand the reduction an OrdenApuestas in identity order 0, 1, 2 and so on,
        // with one entry more than there are candidate bets.
        EXPECT_EQ(e.OrdenApuestas.size(), static_cast<size_t>(e.NumApuestasCondicionadas()) + 1);
        for (size_t q = 0; q < e.OrdenApuestas.size(); ++q) EXPECT_EQ(e.OrdenApuestas[q], q);
        // A reduction that found `respuesta` bets writes them first.
        e.ApuestasFinales.assign(static_cast<size_t>(respuesta) * 7, 1);
        return respuesta;
    }
};

EntradaCalculo Entrada(int numeros, int estrellas) {
    EntradaCalculo e;
    // Bit i marks number i + 1, so Entrada(7, 2) marks numbers 1 to 7 and stars 1 and 2.
    for (int i = 0; i < numeros; ++i) e.numeros.set(i);
    for (int i = 0; i < estrellas; ++i) e.estrellas.set(i);
    return e;
}

struct Ejecucion {
    Estado estado;
    PlataformaGrabadora plataforma;
    VistaDePrueba vista;
    Aleatorio aleatorio;
    ResultadoCalculo Correr(EntradaCalculo entrada) {
        return Calcular(estado, entrada, plataforma, vista, aleatorio);
    }
};

}  // namespace

TEST(Calculo, RechazaPocosNumerosOEstrellas) {
    for (Idioma idioma : {Idioma::Espanol, Idioma::Ingles}) {
        Ejecucion x;
        x.estado.Idioma = idioma;
        EXPECT_EQ(x.Correr(Entrada(4, 2)).fin, FinCalculo::FaltanNumeros);
        // A rejected run still records the count of marked numbers in the state.
        EXPECT_EQ(x.estado.NumNumeros, 4);
        // Twelve numbers pass the number check, so the star check is what fails, adding a second
        // message with a warning icon.
        EXPECT_EQ(x.Correr(Entrada(12, 1)).fin, FinCalculo::FaltanEstrellas);
        ASSERT_EQ(x.plataforma.mensajes.size(), 2);
        EXPECT_EQ(x.plataforma.mensajes[0].texto, Mensaje(Msj::MinimoCincoNumeros, idioma));
        EXPECT_EQ(x.plataforma.mensajes[1].texto, Mensaje(Msj::MinimoDosEstrellas, idioma));
        EXPECT_EQ(x.plataforma.mensajes[1].icono, Icono::Aviso);
        EXPECT_TRUE(x.estado.BaseGuardada);
        EXPECT_FALSE(x.estado.Calculando);
        EXPECT_TRUE(x.vista.efectos.isEmpty());
    }
}

TEST(Calculo, UnaApuestaDeCincoNumerosPorElAtajo) {
    Ejecucion x;
    const ResultadoCalculo r = x.Correr(Entrada(5, 2));
    EXPECT_EQ(r.fin, FinCalculo::Hecho);
    EXPECT_TRUE(r.atajo);
    EXPECT_EQ(r.recuentos.iniciales.apuestas, 1);
    EXPECT_EQ(r.recuentos.condicionadas.apuestas, 1);
    EXPECT_EQ(r.recuentos.reducidas.apuestas, 1);
    ASSERT_EQ(x.estado.NumApuestasCondicionadas(), 1);
    // Its key: 1 + the bet's 0/1 vector over the 5 marked numbers, read in binary.
    double clave = 1;
    // Each stored index i adds 2 to the power 5 − i: indices 1 to 5 give 16 + 8 + 4 + 2 + 1 = 31,
    // and adding 1 makes 32.
    for (int p = 0; p < 5; ++p) clave += std::ldexp(1.0, 5 - x.estado.ApuestasCondicionadas[p]);
    EXPECT_EQ(clave, 32.0);
    // The final bet is the five marked numbers followed by stars 1 and 2, seven bytes per bet.
    EXPECT_EQ(x.estado.ApuestasFinales, (std::vector<uint8_t>{1, 2, 3, 4, 5, 1, 2}));
    EXPECT_TRUE(x.estado.SistemaCompleto);
    EXPECT_FALSE(x.estado.BaseGuardada);
    EXPECT_FALSE(x.estado.Calculando);
    EXPECT_TRUE(x.estado.ApuestasTotales.empty());
    EXPECT_TRUE(x.estado.ApuestaEliminada.empty());
    EXPECT_EQ(x.vista.efectos,
              (QStringList{u"deshabilitar"_s, u"espera"_s, u"habilitar"_s, u"fin espera"_s}));
    EXPECT_EQ(x.vista.reducciones, 0);
}

TEST(Calculo, ElAtajoYSusTresCasiAtajos) {
    struct Caso {
        const char* nombre;
        int16_t tipo;
        const char* porcentaje;
        bool modoNum;
        bool atajo;
    };
    // Seven numbers give C(7,5) = 21 bets. The reduction is skipped only for type 0 or −1, with a
    // percentage of exactly "100" and not counting by number of bets. "0100" is different text, so
    // that row runs the reduction, which answers 4.
    const Caso casos[] = {
        {"5 (n) 100", 0, "100", false, true},          {"sin tipo", -1, "100", false, true},
        {"4 (n-1) 100", 1, "100", false, false},       {"5 (n) 99", 0, "99", false, false},
        {"numero de apuestas", 0, "100", true, false}, {"texto 0100", 0, "0100", false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Ejecucion x;
        x.vista.respuesta = 4;
        EntradaCalculo e = Entrada(7, 2);
        e.reduccion.tipo = c.tipo;
        e.reduccion.porcentaje = QString::fromLatin1(c.porcentaje);
        e.reduccion.modoNumApuestas = c.modoNum;
        const ResultadoCalculo r = x.Correr(e);
        EXPECT_EQ(r.atajo, c.atajo);
        EXPECT_EQ(x.vista.reducciones, c.atajo ? 0 : 1);
        EXPECT_EQ(r.recuentos.reducidas.apuestas, c.atajo ? 21 : 4);
        EXPECT_EQ(x.estado.NumApuestasFinales(), c.atajo ? 21 : 4);
    }
}

TEST(Calculo, ReduccionSinResultadoNoPoneEstrellas) {
    Ejecucion x;
    // Stale final bets from an earlier run must not survive a reduction that returns no bets.
    x.estado.ApuestasFinales = {9, 10, 11, 12, 13, 0, 0};
    EntradaCalculo e = Entrada(8, 3);
    e.reduccion.tipo = 1;
    x.vista.respuesta = 0;
    // The fake reduction writes nothing when it returns 0.
    const ResultadoCalculo r = x.Correr(e);
    EXPECT_EQ(r.recuentos.reducidas.apuestas, 0);
    EXPECT_TRUE(x.estado.ApuestasFinales.empty());
}

TEST(Calculo, FiltrosQueEliminanTodoDanMensaje12) {
    Ejecucion x;
    // Odd/even filter allowing 5 even numbers only: 1..7 hold 3 evens.
    x.estado.Filtros.ParesActivos[5] = 1;
    x.estado.Activados[4] = 1;
    x.estado.ApuestasFinales = {1, 2, 3, 4, 5, 6, 7};
    const ResultadoCalculo r = x.Correr(Entrada(7, 2));
    EXPECT_EQ(r.fin, FinCalculo::SinCandidatas);
    EXPECT_EQ(x.plataforma.Textos(),
              QStringList{Mensaje(Msj::CeroApuestasTrasFiltrar, Idioma::Espanol)});
    EXPECT_EQ(x.plataforma.mensajes[0].icono, Icono::Error);
    EXPECT_EQ(r.recuentos.condicionadas.apuestas, 0);
    // Eliminations are reported per filter slot: slot 4 took all 21 bets, and slot 0, which did
    // not take part, has no value.
    EXPECT_EQ(r.eliminadas[4], 21);
    EXPECT_FALSE(r.eliminadas[0].has_value());
    // With no candidate left, the final bets from before the run stay as they were, while
    // ApuestaEliminada holds one entry per candidate.
    EXPECT_EQ(x.estado.ApuestasFinales, (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(x.estado.ApuestaEliminada.size(), 21u);
    EXPECT_FALSE(x.estado.Calculando);
    EXPECT_EQ(x.vista.efectos.last(), u"fin espera"_s);
}

TEST(Calculo, UnFiltroGrisNoTomaParte) {
    // A check box left grey by a BASE file (value 2) is not a checked one.
    Ejecucion x;
    x.estado.Filtros.ParesActivos[5] = 1;
    x.estado.Activados[4] = 2;
    const ResultadoCalculo r = x.Correr(Entrada(7, 2));
    EXPECT_EQ(r.fin, FinCalculo::Hecho);
    EXPECT_EQ(r.recuentos.condicionadas.apuestas, 21);
    EXPECT_FALSE(r.eliminadas[4].has_value());
    EXPECT_TRUE(x.plataforma.progresos.isEmpty());
}

TEST(Calculo, SistemaCompletoSoloDesdeCeroSinEliminar) {
    Ejecucion x;
    x.Correr(Entrada(7, 2));
    EXPECT_TRUE(x.estado.SistemaCompleto);

    // The same 21 bets imported from a file: not a complete system.
    Ejecucion f;
    std::vector<uint8_t> tabla;
    // Lists the same 21 five-of-seven bets in the form the condition table uses, which is why the
    // table must equal it after the run.
    GenerarCombinaciones(7, 5, 5, tabla);
    f.estado.ApuestasImportadas = tabla;
    f.estado.NumApuestasImportadas = 21;
    EntradaCalculo e = Entrada(7, 2);
    e.desdeFichero = true;
    e.modoEstrellas = kEstrellasSecuencial;
    const ResultadoCalculo r = f.Correr(e);
    EXPECT_FALSE(f.estado.SistemaCompleto);
    EXPECT_EQ(r.recuentos.condicionadas.apuestas, 21);
    // In the sequential star mode each imported bet counts once.
    EXPECT_EQ(r.recuentos.multiplicador, 1);
    EXPECT_EQ(f.estado.ApuestasCondicionadas, tabla);

    // A filter that eliminates something: not complete either.
    Ejecucion g;
    // Only bets with exactly 2 even numbers are allowed, so the 6 bets holding all of 2, 4 and 6
    // go and something is eliminated.
    g.estado.Filtros.ParesActivos[2] = 1;
    g.estado.Activados[4] = 1;
    g.Correr(Entrada(7, 2));
    EXPECT_FALSE(g.estado.SistemaCompleto);
}

TEST(Calculo, ImportadasConvertidasAIndices) {
    Ejecucion x;
    x.estado.ApuestasImportadas = {3, 10, 20, 30, 40, 3, 10, 20, 30, 50};
    x.estado.NumApuestasImportadas = 2;
    EntradaCalculo e;
    for (int v : {3, 10, 20, 30, 40, 50}) e.numeros.set(v - 1);
    e.estrellas.set(0);
    e.estrellas.set(1);
    e.desdeFichero = true;
    e.modoEstrellas = kEstrellasSecuencial;
    x.Correr(e);
    // The marked numbers become NumerosBase in order, and each imported number is replaced by its
    // 1-based position there: 3 becomes 1 and 50 becomes 6.
    EXPECT_EQ(x.estado.NumerosBase, (std::vector<uint8_t>{3, 10, 20, 30, 40, 50}));
    EXPECT_EQ(x.estado.ApuestasCondicionadas, (std::vector<uint8_t>{1, 2, 3, 4, 5, 1, 2, 3, 4, 6}));
    // The final bets go back to the numbers themselves, each followed by stars 1 and 2.
    EXPECT_EQ(x.estado.ApuestasFinales,
              (std::vector<uint8_t>{3, 10, 20, 30, 40, 1, 2, 3, 10, 20, 30, 50, 1, 2}));
}

TEST(Calculo, UnFalloRestauraLaVentanaYLoDiceEnSuIdioma) {
    const std::pair<Idioma, QString> casos[] = {
        {Idioma::Espanol, u"ERROR: el número importado 9 no está entre los marcados"_s},
        {Idioma::Ingles, u"ERROR: imported number 9 is not among the marked numbers"_s}};
    for (const auto& [idioma, texto] : casos) {
        Ejecucion x;
        x.estado.Idioma = idioma;
        // An imported number that is not marked cannot be converted.
        x.estado.ApuestasImportadas = {1, 2, 3, 4, 9};
        x.estado.NumApuestasImportadas = 1;
        EntradaCalculo e = Entrada(5, 2);
        e.desdeFichero = true;
        const ResultadoCalculo r = x.Correr(e);
        EXPECT_EQ(r.fin, FinCalculo::Fallo);
        ASSERT_EQ(x.plataforma.mensajes.size(), 1);
        // The failure text is in the state's language and names the offending number.
        EXPECT_EQ(x.plataforma.mensajes[0].texto, texto);
        EXPECT_EQ(x.plataforma.mensajes[0].icono, Icono::Error);
        EXPECT_FALSE(r.recuentos.condicionadas.conPrecio);
        EXPECT_FALSE(x.estado.Calculando);
        // A failed run ends by re-enabling the view, whereas a finished run ends by hiding the
        // wait.
        EXPECT_EQ(x.vista.efectos.last(), u"habilitar"_s);
    }
}
