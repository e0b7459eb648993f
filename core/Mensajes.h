// The numbered message catalogue (1..70), Spanish sources read in any language
// through the translations, each entry named by a Msj constant that keeps its
// number, and the texts built on it.
#pragma once

#include <QString>
#include <cstdint>

#include "core/Idioma.h"

namespace zorvandia {

// The catalogue's entries by name; the value is the entry's number.
enum class Msj : int16_t {
    Ninguno = 0,  // no message: the check passed
    ErrorImportarFichero = 1,
    SinApuestasGeneradas = 2,
    SoloSePuedenImportar = 3,
    SufijoApuestas = 4,
    ValoresSustituidos = 5,
    CeroApuestasImportadasFormato = 6,
    ErrorGuardarReduccion = 7,
    ErrorBlocDeNotas = 8,
    MinimoCincoNumeros = 9,
    BaseSinGuardarContinuar = 10,
    MinimoDosEstrellas = 11,
    CeroApuestasTrasFiltrar = 12,
    MarcarCincoNumeros = 13,
    MarcarDosEstrellas = 14,
    ApuestasAGenerarCero = 15,
    ImportadoSeBorrara = 16,
    SoloDosEstrellas = 17,
    ApuestasAGenerarMasQueTotal = 18,
    CierreApuestasTotal = 19,
    SumaMinimaBaja = 20,
    SumaMaximaAlta = 21,
    SumaMinimaMayorQueMaxima = 22,
    ValoresNulos = 23,
    ErrorEnGrupo = 24,
    GrupoSinAciertos = 25,
    GrupoSinNumeros = 26,
    NombreDeFichero = 27,
    ErrorGuardarFichero = 28,
    FicheroYaExiste = 29,
    ErrorAbrirFichero = 30,
    ErroresAlAbrirBase = 31,
    CeroApuestasImportadas = 32,
    DestinoNumerosDistinto = 33,
    DestinoEstrellasDistinto = 34,
    DestinoSinOrigen = 35,
    NumeroOrigenRepetido = 36,
    EstrellaOrigenRepetida = 37,
    NoExisteFichero = 38,
    BaseSinGuardarSalir = 39,
    ErrorFicheroAyuda = 40,
    DemasiadasApuestas = 41,
    BoletoFueraDeRango = 42,
    MasCondicionesQueSubgrupos = 43,
    SubgrupoSinCondicion = 44,
    ErrorImprimir = 45,
    IntervaloBoletosFueraDeRango = 46,
    IntervaloBoletosVacio = 47,
    ImprimirTodosLosBoletos = 48,
    NoHaySiguienteBoleto = 49,
    DistanciaMinimaVacia = 50,
    DistanciaMaximaVacia = 51,
    DistanciaMaximaMenorQueMinima = 52,
    TerminacionesMinimaVacia = 53,
    TerminacionesMaximaVacia = 54,
    TerminacionesMaximaMenorQueMinima = 55,
    DistanciasIntervaloSinValores = 56,
    DistanciasNoAscendentes = 57,
    BaseSinGuardarInicializar = 58,
    BaseImportadaDeASCII = 59,
    ImportarDeNuevoDesdeFichero = 60,
    GarantiasNoCalculadas = 61,
    EscrutarCincoYDos = 62,
    ImagenNoEncontrada = 63,
    SinSistemaParaGuardar = 64,
    SistemaResultanteVacio = 65,
    MasDeDosEstrellas = 66,
    SeleccionarMinimoDosEstrellas = 67,
    SeleccionarCeroEstrellas = 68,
    SistemaUnoVacio = 69,
    SistemaDosVacio = 70,
};

// Catalogue entry n in the given language; "ERROR 1" outside 1..70.
QString Mensaje(Msj n, Idioma idioma);

// Entry n followed by the reason in brackets: "ERROR SAVING FILE (disk full)".
QString MensajeConMotivo(Msj n, Idioma idioma, const QString& motivo);

// A value from outside (a piece of a file, an option) as a message may echo
// it: control characters (NUL, line ends, escapes) become '?' and a value
// longer than `maximo` characters is cut, ending in "…".
QString ValorLegible(QStringView valor, qsizetype maximo = 40);

// The refusal of a number or star written as text (a draw, a winning
// combination): "number out of 1..50: 51" (the value made readable), and
// "repeated star: 7".
QString TextoFueraDeRango(bool estrella, int maximo, QStringView valor, Idioma idioma);
QString TextoRepetido(bool estrella, int valor, Idioma idioma);

// A caption as a label shows it: "&&" is one "&", a single "&" marks the
// access key and is not shown.
QString TextoVisible(const QString& caption);

// The title shown while a long step runs: "Analizando ..." / "Generating ...".
QString TextoAnalizando(Idioma idioma);

}  // namespace zorvandia
