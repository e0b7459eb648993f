// The main window's decisions, without any widget: which numbers a row or a
// column toggle marks, the random picks, the change of origin, a new base,
// which controls a calculation disables, and whether the window may close.
// Form1 reads its widgets, calls these and shows the result.
#pragma once

#include <QString>
#include <QStringList>
#include <bitset>
#include <cstdint>

#include "core/Aleatorio.h"
#include "core/Estado.h"
#include "core/NombreIndexado.h"
#include "core/Plataforma.h"
#include "engine/Estrellas.h"

namespace zorvandia {

inline constexpr int kFilasRejilla = 9;     // rows of the number grid
inline constexpr int kColumnasRejilla = 6;  // columns (the last one holds 46..50)

// Numbers of row r (r+1, r+10, ... up to 50) and of column c (9c+1 .. 9c+9).
MarcasNumeros NumerosDeFila(int fila);
MarcasNumeros NumerosDeColumna(int columna);

// A row or column toggle: when the group's first number is marked the whole
// group is unmarked, otherwise the whole group is marked.
MarcasNumeros AlternarGrupo(const MarcasNumeros& marcas, const MarcasNumeros& grupo);

// Random picks: k different values of 1..total drawn uniformly
// (Aleatorio::MezclaParcial). Bit i = value i+1.
std::bitset<64> ElegirAlAzar(int total, int k, Aleatorio& aleatorio);

// The first step of a change of origin. With an imported file on view the
// user is asked Msj::ImportadoSeBorrara (No = refused: the window puts the other option
// back without acting on it).
enum class CambioOrigen { Ignorar, Rechazado, Cambiar };
CambioOrigen DecidirCambioOrigen(bool atender, bool hayFicheroASCII, Plataforma& plataforma,
                                 Idioma idioma);

// What the origin shows and enables.
struct ControlesOrigen {
    bool ficheroVisible;           // lblTitFichero, txtFicheroASCII, cmdDesdeFichero
    bool seleccionHabilitada;      // grid labels, row/column images, random buttons and lists
    bool imagenesVisibles;         // imgINICombinacion, imgININumeros, ... imgALLEstrellas
    bool modoEstrellasHabilitado;  // cboTipoReduccionEstrellas
    int16_t modoEstrellas;         // its forced item
    bool tituloCeroHabilitado;     // lblTitDesdeCero
    bool tituloFicheroHabilitado;  // lblTitDesdeFichero
};
ControlesOrigen ControlesParaOrigen(bool desdeFichero);

// The controls a calculation (or an import) disables and enables again, and
// those that stay disabled afterwards while the origin is from file.
// The game setting chosen in the menu: saves 12 stars (`doce`) or 11 and
// tells the user that the program plays it from its next start.
void ElegirJuegoEstrellas(bool doce, Idioma idioma, Plataforma& plataforma);

QStringList ControlesCalculo();
QStringList ControlesSeleccion();

// A new base: Msj::BaseSinGuardarInicializar first when the base is not saved (No = stop).
bool ConfirmarNuevaBase(const Estado& estado, Plataforma& plataforma);
// Its effect on the state: filter defaults, every filter off, no per-filter
// counts, base saved.
void NuevaBaseEstado(Estado& estado);

// Leaving: from the menu, from the title bar, or the program's own closing.
enum class MotivoCierre { Menu, BarraTitulo, Programa };
// Title bar: refused while calculating; Msj::BaseSinGuardarSalir when not saved (No stays).
// Menu: Msj::BaseSinGuardarSalir when not saved. The program's own closing never asks.
bool PermitirCierre(MotivoCierre motivo, const Estado& estado, Plataforma& plataforma);
// The large tables the window erases when it unloads.
void LiberarTablas(Estado& estado);

}  // namespace zorvandia
