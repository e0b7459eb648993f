// The random generator: its refusals in order, full draws, the uniform pick
// helper, and sending the bets to the main window.
#include <gtest/gtest.h>

#include <QStandardPaths>
#include <set>

#include "core/Combinatoria.h"
#include "core/Mensajes.h"
#include "core/PlataformaGrabadora.h"
#include "tools/Generador.h"
#include "tools/GeneradorEnvio.h"

using namespace zorvandia;
using namespace Qt::StringLiterals;

namespace {

// Numbers are bits 0, 3, 6, ..., so five numbers give 1, 4, 7, 10, 13. Stars are passed 1-based
// and stored at bit e-1. The count stays raw text for the generator to parse.
PeticionGenerador Peticion(int numeros, const char* cantidad, std::vector<int> estrellas) {
    PeticionGenerador p;
    for (int i = 0; i < numeros; ++i) p.numeros.set(static_cast<size_t>(i * 3));  // 1, 4, 7, ...
    for (int e : estrellas) p.estrellas.set(static_cast<size_t>(e - 1));
    p.cantidad = QString::fromLatin1(cantidad);
    return p;
}

// The flat vector is split into 7-byte bets (five numbers, then two stars). The set drops repeats,
// so its size is the number of distinct bets. The size is assumed to be a multiple of 7.
std::set<std::vector<uint8_t>> Distintas(const std::vector<uint8_t>& apuestas) {
    std::set<std::vector<uint8_t>> s;
    for (size_t i = 0; i < apuestas.size(); i += 7)
        s.insert(std::vector<uint8_t>(apuestas.begin() + static_cast<long>(i),
                                      apuestas.begin() + static_cast<long>(i + 7)));
    return s;
}

}  // namespace

TEST(Generador, RechazosEnSuOrden) {
    struct Caso {
        PeticionGenerador p;
        QString mensaje;
        Icono icono;
    };
    // The checks run in a fixed order. Fewer than five numbers is refused first, even when count
    // and stars are also bad. Then the count is checked: blank, zero or non-numeric. Then exactly
    // two stars. Last, a count above C(n,5) is refused: 5 numbers allow 1 bet, and 7 numbers allow
    // 21.
    const Caso casos[] = {
        {Peticion(4, "5", {1, 2}), Mensaje(Msj::MinimoCincoNumeros, Idioma::Espanol), Icono::Aviso},
        {Peticion(4, "", {}), Mensaje(Msj::MinimoCincoNumeros, Idioma::Espanol), Icono::Aviso},
        {Peticion(5, " ", {}), Mensaje(Msj::ApuestasAGenerarCero, Idioma::Espanol),
         Icono::Error},  // count before stars
        {Peticion(5, "0", {1, 2}), Mensaje(Msj::ApuestasAGenerarCero, Idioma::Espanol),
         Icono::Error},
        {Peticion(5, "x", {1, 2}), Mensaje(Msj::ApuestasAGenerarCero, Idioma::Espanol),
         Icono::Error},
        {Peticion(5, "1", {1, 2, 3}), Mensaje(Msj::SoloDosEstrellas, Idioma::Espanol),
         Icono::Aviso},
        {Peticion(5, "1", {1}), Mensaje(Msj::SoloDosEstrellas, Idioma::Espanol), Icono::Aviso},
        {Peticion(5, "2", {1, 2}),
         Mensaje(Msj::ApuestasAGenerarMasQueTotal, Idioma::Espanol) + u"1"_s +
             Mensaje(Msj::CierreApuestasTotal, Idioma::Espanol),
         Icono::Error},
        {Peticion(7, "22", {1, 2}),
         Mensaje(Msj::ApuestasAGenerarMasQueTotal, Idioma::Espanol) + u"21"_s +
             Mensaje(Msj::CierreApuestasTotal, Idioma::Espanol),
         Icono::Error},
    };
    for (const Caso& c : casos) {
        Aleatorio aleatorio(1);
        const ResultadoGenerador r = GenerarApuestas(c.p, Idioma::Espanol, aleatorio);
        EXPECT_FALSE(r.hecho);
        EXPECT_EQ(r.mensaje, c.mensaje);
        EXPECT_EQ(r.icono, c.icono);
        // A refused request returns no bets at all, only the message and its icon.
        EXPECT_TRUE(r.apuestas.empty());
    }
    // The "more than total" message is built from a prefix, the total and a closing text. This
    // checks that the closing reads "(tiene 1 apuestas)" for the 5-number case.
    EXPECT_TRUE(casos[7].mensaje.endsWith(u"(tiene 1 apuestas)"_s));
}

TEST(Generador, CincoNumerosDanLaUnicaApuesta) {
    Aleatorio aleatorio(5);
    // With five numbers the only bet is C(5,5) = 1. The stars passed as 9, 3 come out ascending
    // after the numbers as 3, 9.
    const ResultadoGenerador r =
        GenerarApuestas(Peticion(5, "1", {9, 3}), Idioma::Espanol, aleatorio);
    ASSERT_TRUE(r.hecho);
    EXPECT_EQ(r.apuestas, (std::vector<uint8_t>{1, 4, 7, 10, 13, 3, 9}));
}

TEST(Generador, SeisDeSeisSonTodasUnaVezEnOrdenAleatorio) {
    std::set<std::vector<std::vector<uint8_t>>> ordenes;
    for (uint32_t semilla = 1; semilla <= 20; ++semilla) {
        Aleatorio aleatorio(semilla);
        // Six numbers give C(6,5) = 6 bets, and asking for all 6 must produce each exactly once.
        // Within each bet the numbers are ascending and the stars are 1, 2.
        const ResultadoGenerador r =
            GenerarApuestas(Peticion(6, "6", {1, 2}), Idioma::Ingles, aleatorio);
        ASSERT_TRUE(r.hecho);
        ASSERT_EQ(r.apuestas.size(), 6u * 7);
        EXPECT_EQ(Distintas(r.apuestas).size(), 6u);
        std::vector<std::vector<uint8_t>> orden;
        for (size_t i = 0; i < r.apuestas.size(); i += 7) {
            const auto b = r.apuestas.begin() + static_cast<long>(i);
            EXPECT_TRUE(std::is_sorted(b, b + 5));
            EXPECT_EQ(b[5], 1);
            EXPECT_EQ(b[6], 2);
            orden.emplace_back(b, b + 7);
        }
        ordenes.insert(orden);
    }
    EXPECT_GT(ordenes.size(), 10u);  // the order changes with the seed
}

TEST(Generador, MismaSemillaMismasApuestasYProgresoHastaElFinal) {
    auto generar = [](uint32_t semilla, int& cesiones, double& ultimo) {
        Aleatorio aleatorio(semilla);
        // C(15,5) = 3003 bets exist and 2000 are drawn. The first lambda counts yields and the
        // second keeps the last progress fraction, which must reach 1.0.
        return GenerarApuestas(
            Peticion(15, "2000", {4, 5}), Idioma::Espanol, aleatorio, [&] { ++cesiones; },
            [&](double f) { ultimo = f; });
    };
    int cesiones = 0;
    double ultimo = 0;
    const ResultadoGenerador a = generar(77, cesiones, ultimo);
    ASSERT_TRUE(a.hecho);
    EXPECT_EQ(Distintas(a.apuestas).size(), 2000u);
    EXPECT_EQ(cesiones, 3 + 4);  // enumeration of 3003 every 1000, then every 500 drawn
    EXPECT_EQ(ultimo, 1.0);
    // The counters are not reset for the second run. Only its bets are compared, which shows that
    // seed 77 reproduces the same draw.
    EXPECT_EQ(generar(77, cesiones, ultimo).apuestas, a.apuestas);
}

TEST(Generador, NumerosAlAzarYEtiquetas) {
    Aleatorio aleatorio(3);
    // NumerosAlAzar marks exactly the requested count of numbers. This holds for 7 and also for
    // all 50.
    const auto marcas = NumerosAlAzar(7, aleatorio);
    EXPECT_EQ(marcas.count(), 7u);
    // The label is C(n,5) in the given locale. 7 gives 21, 50 gives 2,118,760 with the C locale's
    // grouping, and 4 numbers give 0.
    EXPECT_EQ(TextoApuestasIniciales(7, Idioma::Espanol, QLocale::c()), u"21 Apuestas"_s);
    EXPECT_EQ(TextoApuestasIniciales(50, Idioma::Ingles, QLocale::c()), u"2,118,760 Tickets"_s);
    EXPECT_EQ(TextoApuestasIniciales(4, Idioma::Ingles, QLocale::c()), u"0 Tickets"_s);
    EXPECT_EQ(TextoNumerosMarcados(0, Idioma::Espanol), u"0 Números"_s);
    EXPECT_EQ(NumerosAlAzar(50, aleatorio).count(), 50u);
}

// Drawing 5 of 50 many times: with swaps over the whole list number 5 would
// come up 1.75 times as often as 6; the pick must be uniform.
TEST(MezclaParcial, CadaValorIgualDeProbable) {
    Aleatorio aleatorio(2026);
    std::array<int, 51> veces{};
    // 40000 rounds × 5 picks / 50 values gives an expected 4000 per value. A tolerance of 300 is
    // far below the 1.75 ratio that a biased pick would give.
    const int rondas = 40000;
    for (int r = 0; r < rondas; ++r) {
        std::vector<int32_t> lista(50);
        std::iota(lista.begin(), lista.end(), 1);
        // Only the first five positions are read after the call, and they must hold five distinct
        // values.
        aleatorio.MezclaParcial(std::span<int32_t>(lista), 5);
        std::set<int32_t> vistos(lista.begin(), lista.begin() + 5);
        ASSERT_EQ(vistos.size(), 5u);
        for (int i = 0; i < 5; ++i) ++veces[static_cast<size_t>(lista[static_cast<size_t>(i)])];
    }
    const double esperado = rondas * 5.0 / 50;  // 4000
    for (int v = 1; v <= 50; ++v) EXPECT_NEAR(veces[static_cast<size_t>(v)], esperado, 300) << v;
}

TEST(GeneradorEnvio, ImportaComoDesdeFicheroYPreguntaSiYaHayUno) {
    // Test mode points standard paths at test locations, so whatever the import writes stays out
    // of the user's folders.
    QStandardPaths::setTestModeEnabled(true);
    Aleatorio aleatorio(8);
    const ResultadoGenerador r =
        GenerarApuestas(Peticion(8, "10", {1, 2}), Idioma::Espanol, aleatorio);
    ASSERT_TRUE(r.hecho);
    ObservadorImportacion observador;
    ContadoresASCII contadores;
    {
        Estado estado;
        VistaBase vista;
        vista.ficheroASCII = u"antiguo.txt"_s;
        PlataformaGrabadora plataforma;
        plataforma.respuestas.enqueue(Respuesta::No);
        EXPECT_FALSE(
            EnviarAlPrincipal(r.apuestas, estado, vista, contadores, plataforma, observador)
                .elegido);
        EXPECT_EQ(plataforma.Textos(),
                  QStringList{Mensaje(Msj::ImportadoSeBorrara, Idioma::Espanol)});
        EXPECT_EQ(vista.ficheroASCII, u"antiguo.txt"_s);
        EXPECT_EQ(estado.NumApuestasImportadas, 0);
    }
    // Second case: a fresh state. All 10 generated bets are imported and the view names
    // kFicheroGeneradas as its file.
    Estado estado;
    VistaBase vista;
    PlataformaGrabadora plataforma;
    plataforma.respuestas.enqueue(Respuesta::Si);  // a question about stars, if any
    ASSERT_EQ(
        EnviarAlPrincipal(r.apuestas, estado, vista, contadores, plataforma, observador).importadas,
        10);
    EXPECT_EQ(estado.NumApuestasImportadas, 10);
    EXPECT_EQ(vista.ficheroASCII, QString::fromLatin1(kFicheroGeneradas));
    // The imported system holds the same bets (in lexicographic order).
    std::set<std::vector<uint8_t>> numeros;
    // Only the five numbers of each generated bet (stride 7) are compared with the imported ones
    // (stride 5). Sets are used because the import reorders the bets.
    for (size_t i = 0; i < r.apuestas.size(); i += 7)
        numeros.insert(std::vector<uint8_t>(r.apuestas.begin() + static_cast<long>(i),
                                            r.apuestas.begin() + static_cast<long>(i + 5)));
    std::set<std::vector<uint8_t>> importadas;
    for (size_t i = 0; i < estado.ApuestasImportadas.size(); i += 5)
        importadas.insert(
            std::vector<uint8_t>(estado.ApuestasImportadas.begin() + static_cast<long>(i),
                                 estado.ApuestasImportadas.begin() + static_cast<long>(i + 5)));
    EXPECT_EQ(importadas, numeros);
}
