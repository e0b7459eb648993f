/*
 * Tests DesdeFicheroPrincipal, which imports an ASCII bets file into the window state. It runs
 * through a recording platform that replays queued paths and answers and records every message and
 * dialog. Ventana bundles the state, the view, the counters, the dialogs, that platform and an
 * observer that logs its callbacks. Importar queues one path for the open dialog before each
 * import. The checks cover removal of repeats and lexicographic order, the star question, and
 * refusal, failure or cancel leaving the state cleared or untouched.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <random>
#include <set>

#include "core/Mensajes.h"
#include "core/PlataformaGrabadora.h"
#include "files/DesdeFichero.h"
#include "tests/apoyo/AyudaPruebas.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

namespace {

// Records the order of the observer callbacks. Espera(false) is logged as FinEspera, so the list
// shows the wait being shown and then hidden.
struct Registro : ObservadorImportacion {
    QStringList llamadas;
    void Empezar() override { llamadas.append(u"Empezar"_s); }
    void Espera(bool visible) override { llamadas.append(visible ? u"Espera"_s : u"FinEspera"_s); }
    void Terminar() override { llamadas.append(u"Terminar"_s); }
};

struct Ventana {
    Estado estado;
    VistaBase vista;
    ContadoresASCII contadores;
    DialogosFichero dialogos;
    PlataformaGrabadora plataforma;
    Registro observador;

    // Exactly one path is queued per call. Calling DesdeFicheroPrincipal with an empty queue is
    // how the last test cancels the dialog.
    ResultadoDesdeFichero Importar(const QString& ruta) {
        plataforma.rutasAbrir.enqueue(ruta);
        return DesdeFicheroPrincipal(estado, vista, contadores, dialogos, plataforma, observador);
    }
};

// Copies the first five bytes of row i from a flat table whose rows are ancho bytes wide. For
// example, i=2 with ancho=7 copies bytes 14 to 18.
std::array<uint8_t, 5> Apuesta(const std::vector<uint8_t>& tabla, int ancho, int i) {
    std::array<uint8_t, 5> a{};
    std::copy_n(tabla.begin() + i * ancho, 5, a.begin());
    return a;
}

}  // namespace

TEST(DesdeFichero, QuitaRepetidasOrdenaYMarcaTrasLaPreguntaDeEstrellas) {
    Ventana v;
    // A Yes is queued for the star question that this file triggers.
    v.plataforma.respuestas.enqueue(Respuesta::Si);
    const ResultadoDesdeFichero r = v.Importar(Datos("ascii_espacios.txt"));
    EXPECT_TRUE(r.elegido);
    EXPECT_EQ(r.importadas, 4);
    EXPECT_EQ(r.repetidas, 1);
    EXPECT_EQ(v.estado.NumApuestasImportadas, 4);
    // Four bets of five numbers each, in lexicographic order, with the repeat dropped.
    EXPECT_EQ(v.estado.ApuestasImportadas,
              (std::vector<uint8_t>{1, 2, 3, 4,  5,  5,  12, 23, 34, 45,
                                    7, 8, 9, 10, 11, 10, 20, 30, 40, 50}));
    // Each final row widens to seven bytes, with zeros in the two star places.
    EXPECT_EQ(v.estado.ApuestasFinales,
              (std::vector<uint8_t>{1, 2, 3, 4,  5,  0, 0, 5,  12, 23, 34, 45, 0, 0,
                                    7, 8, 9, 10, 11, 0, 0, 10, 20, 30, 40, 50, 0, 0}));
    MarcasNumeros numeros;
    // The mark for number n is bit n-1.
    for (int n : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 20, 23, 30, 34, 40, 45, 50})
        numeros.set(n - 1);
    EXPECT_EQ(v.vista.numeros, numeros);
    // Seven stars are marked, matching the seven different stars named in the question.
    EXPECT_EQ(v.vista.estrellas.count(), 7u);
    EXPECT_EQ(v.estado.NumNumeros, 18);
    EXPECT_EQ(v.estado.NumerosBase.size(), 18u);
    EXPECT_EQ(v.estado.NumerosBase.back(), 50);
    EXPECT_EQ(v.vista.modoEstrellas, kEstrellasSecuencial);
    EXPECT_EQ(v.vista.ficheroASCII, u"ascii_espacios.txt"_s);
    EXPECT_EQ(v.vista.rutaASCII, Datos("ascii_espacios.txt"));
    EXPECT_FALSE(v.estado.Calculando);
    EXPECT_FALSE(v.estado.BaseGuardada);
    // Exactly two messages: the question first, then the warning about repeats.
    ASSERT_EQ(v.plataforma.mensajes.size(), 2);
    EXPECT_EQ(v.plataforma.mensajes[0].icono, Icono::Pregunta);
    EXPECT_EQ(v.plataforma.mensajes[0].texto,
              u"SOLO SE TRATARAN LOS NUMEROS DE LA COMBINACION AL IMPORTAR, FILTRAR O REDUCIR.\r\n"
              u"LAS ESTRELLAS SE GENERARAN SECUENCIALMENTE(La combinación importada tiene 7 "
              u"estrellas diferentes), ¿ DESEA CONTINUAR DE TODAS FORMAS ?"_s);
    EXPECT_EQ(v.plataforma.mensajes[1].icono, Icono::Aviso);
    EXPECT_EQ(
        v.plataforma.mensajes[1].texto,
        u"AVISO: El sistema importado tiene apuestas repetidas y estas han sido eliminadas\r\n"
        u"TOTAL apuestas repetidas: 1"_s);
    // The wait is shown and hidden between Empezar and Terminar.
    EXPECT_EQ(v.observador.llamadas,
              (QStringList{u"Empezar"_s, u"Espera"_s, u"FinEspera"_s, u"Terminar"_s}));
    // The dialog: ASCII list, first filter, "Abrir Fichero".
    EXPECT_EQ(v.plataforma.dialogos[0].titulo, u"Abrir Fichero"_s);
    // The filter index counts from 1.
    EXPECT_EQ(v.plataforma.dialogos[0].indiceFiltro, 1);
}

TEST(DesdeFichero, OrdenLexicograficoSeaCualSeaElOrdenDelFichero) {
    // A fixed seed makes the file the same on every run.
    std::mt19937 azar(2026);
    std::set<std::array<uint8_t, 5>> esperadas;
    QByteArray texto;
    for (int i = 0; i < 5000; ++i) {
        std::array<uint8_t, 5> a{};
        std::set<int> numeros;
        // A small pool so that repeats occur.
        while (numeros.size() < 5) numeros.insert(static_cast<int>(azar() % 12) + 1 + (i % 2) * 38);
        std::copy(numeros.begin(), numeros.end(), a.begin());
        // A std::set of arrays orders them lexicographically and drops duplicates, which is
        // exactly what the import must produce.
        esperadas.insert(a);
        for (uint8_t n : a) texto += QByteArray::number(n) + ' ';
        // Every line carries stars 1 and 2.
        texto += "1 2\n";
    }
    QTemporaryDir carpeta;
    Ventana v;
    const ResultadoDesdeFichero r = v.Importar(Escribir(carpeta, u"azar.txt"_s, texto));
    // The imported count is the number of distinct bets. Every other line counts as a repeat.
    ASSERT_EQ(r.importadas, static_cast<int32_t>(esperadas.size()));
    EXPECT_EQ(r.repetidas, 5000 - r.importadas);
    int i = 0;
    for (const auto& a : esperadas) {
        EXPECT_EQ(Apuesta(v.estado.ApuestasImportadas, 5, i), a);
        EXPECT_EQ(Apuesta(v.estado.ApuestasFinales, 7, i), a);
        ++i;
    }
    // Two stars: no question.
    EXPECT_EQ(v.plataforma.mensajes.size(), 1);
    // The mode chosen for two stars differs from the sequential mode chosen in the first test.
    EXPECT_EQ(v.vista.modoEstrellas, kEstrellasTodosLosPares);
}

// Each failing import must erase the import before it, and a cancel must leave it as it was.
TEST(DesdeFichero, RechazoFalloYCancelacionDejanElEstadoLimpio) {
    QTemporaryDir carpeta;
    Ventana v;
    // A previous import that each refusal must erase.
    ASSERT_EQ(v.Importar(Escribir(carpeta, u"uno.txt"_s, "01 02 03 04 05 01 02\r\n")).importadas,
              1);

    // The star question answered No.
    ResultadoDesdeFichero r = v.Importar(Datos("ascii_compacto.txt"));
    EXPECT_TRUE(r.elegido);
    EXPECT_EQ(r.importadas, 0);
    // The earlier one-bet import is gone.
    EXPECT_TRUE(v.estado.ApuestasImportadas.empty());
    EXPECT_EQ(v.estado.NumApuestasImportadas, 0);
    EXPECT_TRUE(v.vista.numeros.none());
    EXPECT_TRUE(v.vista.estrellas.none());
    EXPECT_FALSE(v.estado.Calculando);
    // The observer is still closed with Terminar.
    EXPECT_EQ(v.observador.llamadas.last(), u"Terminar"_s);

    // A bad line.
    ASSERT_EQ(v.Importar(Escribir(carpeta, u"dos.txt"_s, "01 02 03 04 05 01 02\r\n")).importadas,
              1);
    // A stale per-filter count that the failed import must reset to zero.
    v.estado.EliminadasPorFiltro[3] = 7;
    r = v.Importar(
        Escribir(carpeta, u"mal.txt"_s, "01 02 03 04 05 01 02\r\n01 02 03 04 05 01 13\r\n"));
    EXPECT_EQ(r.importadas, 0);
    EXPECT_TRUE(v.estado.ApuestasImportadas.empty());
    EXPECT_EQ(v.estado.NumApuestasImportadas, 0);
    EXPECT_TRUE(v.vista.numeros.none());
    EXPECT_EQ(v.estado.EliminadasPorFiltro[3], 0);
    EXPECT_EQ(v.plataforma.mensajes.last().icono, Icono::Error);
    EXPECT_FALSE(v.estado.Calculando);

    // Cancelling the dialog changes nothing at all.
    ASSERT_EQ(v.Importar(Escribir(carpeta, u"tres.txt"_s, "01 02 03 04 05 01 02\r\n")).importadas,
              1);
    // The number of callbacks so far, so the cancel can be shown to add none.
    const auto llamadas = v.observador.llamadas.size();
    // No path is queued, so the open dialog returns no file.
    r = DesdeFicheroPrincipal(v.estado, v.vista, v.contadores, v.dialogos, v.plataforma,
                              v.observador);
    EXPECT_FALSE(r.elegido);
    EXPECT_EQ(v.estado.NumApuestasImportadas, 1);
    EXPECT_EQ(v.vista.ficheroASCII, u"tres.txt"_s);
    EXPECT_EQ(v.observador.llamadas.size(), llamadas);
}
