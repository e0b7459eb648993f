// Settings of one reduction run and their reading from the main window's
// texts, correcting bad values.
#pragma once

#include <QString>
#include <cstdint>

namespace zorvandia {

enum TipoGarantia : int16_t {
    kGarantia5 = 0,  // "5 (n)"
    kGarantia4 = 1,  // "4 (n-1)"
    kGarantia3 = 2,  // "3 (n-2)"
    kGarantia2 = 3,  // "2 (n-3)"
};

struct AjustesReduccion {
    int16_t TipoReduccion = kGarantia5;  // 0..3
    int16_t Porcentaje = 100;            // 0..100
    int32_t NumApuestasObjetivo = 1;     // >= 1
    bool ModoNumApuestas = false;
    bool CiclosActivados = true;
    bool Aleatorio = false;
};

// The texts of the main window's reduction options, as typed by the user.
struct OpcionesReduccionTexto {
    int16_t tipo = kGarantia5;                   // list position of cboTipoReduccion; -1 = none
    QString porcentaje = QStringLiteral("100");  // txtPorcentaje
    QString nColumnas;                           // txtNColumnas
    bool modoNumApuestas = false;                // optTipo(0)
    bool ciclos = true;                          // chkActivarCiclos
    bool aleatorio = false;                      // chkAleatorio
};

// Corrects the texts in place (percentage empty or above 100 -> "100"; number
// of bets empty or below 1 -> "1") and returns the settings they give.
AjustesReduccion LeerAjustesReduccion(OpcionesReduccionTexto& opciones);

// The list texts of the four guarantees.
QString TextoGarantia(int16_t tipo);

}  // namespace zorvandia
