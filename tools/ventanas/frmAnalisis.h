// The analysis window frmAnalisis: how many final bets hold each number and
// each star, as counts or percentages (cmdSwitch), the analysis file in the
// text editor (cmdVerAnalisis) and the star-pairs panel (cmdVerParejas);
// beside the counts, bar charts of the same values (grfNumeros, grfEstrellas),
// in number order or from the most to the least frequent (chkOrdenarGrafico).
#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <array>

#include "core/Estado.h"
#include "tools/Analisis.h"
#include "widgets/DialogoModal.h"

namespace zorvandia {

class GraficoBarras;

class frmAnalisis : public DialogoModal {
    Q_OBJECT
  public:
    // `publicApuestasAnalizar`: the number of final bets R to analyse.
    frmAnalisis(Estado& estado, Plataforma& plataforma, int32_t publicApuestasAnalizar,
                QWidget* parent = nullptr);

    const Frecuencias& Cuentas() const { return frecuencias_; }
    bool Porcentajes() const { return porcentajes_; }

    void Cambiar();  // cmdSwitch
    void VerParejas(bool visible);

  private:
    QWidget* CrearTabla(const QString& prefijo, const QString& prefijoValor, int cantidad,
                        int columnas, std::vector<QLabel*>& valores);
    QLayout* CrearGraficos();
    void Mostrar();

    Estado& estado_;
    Plataforma& plataforma_;
    Frecuencias frecuencias_;
    bool porcentajes_ = false;
    std::vector<QLabel*> lblN_, lblE_;
    QPushButton* cmdSwitch_ = nullptr;
    QFrame* picParejasEstrellas_ = nullptr;
    QPlainTextEdit* txtParejas_ = nullptr;
    GraficoBarras *grfNumeros_ = nullptr, *grfEstrellas_ = nullptr;
    QCheckBox* chkOrdenarGrafico_ = nullptr;
};

}  // namespace zorvandia
