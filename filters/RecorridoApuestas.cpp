/*
 * Plays the progress script, showing texts and yielding within a budget, and builds the per-index
 * numbers and codes that the bet loop reads.
 */
#include "filters/RecorridoApuestas.h"

namespace zorvandia::filtros {

void GuionProgreso::Agregar(const QString& texto, int recorridos) {
    // Each loop yields once per 2500 bets, so a step holds loops times that many yields, kept in
    // 64 bits.
    pasos_.push_back({texto, int64_t{recorridos} * cesionesPorRecorrido_});
    recorridos_ += recorridos;
}

void GuionProgreso::Avanzar(int64_t cesiones) {
    while (paso_ < pasos_.size()) {
        const Paso& paso = pasos_[paso_];
        // A step's text shows once, before its yields. When the budget runs out mid-step, the
        // state is kept and the next call resumes there.
        if (!textoMostrado_) {
            if (!paso.texto.isEmpty()) plataforma_.TextoProgreso(paso.texto);
            textoMostrado_ = true;
        }
        if (hechas_ < paso.cesiones) {
            if (cesiones == 0) return;
            plataforma_.Ceder();
            ++hechas_;
            --cesiones;
            continue;
        }
        ++paso_;
        hechas_ = 0;
        textoMostrado_ = false;
    }
}

TablasIndices::TablasIndices(const std::vector<uint8_t>& numerosBase, const CamposAciertos& campos)
    : aciertos_(256 * kMaxPalabrasAciertos), palabras_(campos.Palabras()) {
    // Base position i fills index i+1; index 0 and out-of-range numbers stay all zero.
    for (size_t i = 0; i < numerosBase.size() && i + 1 < numero_.size(); ++i) {
        const int v = numerosBase[i];
        if (v < 1 || v > kMaxNumeros) continue;
        numero_[i + 1] = static_cast<uint8_t>(v);
        bit_[i + 1] = uint64_t{1} << v;
        marcados_ |= bit_[i + 1];
        codigo_[i + 1] = CodigoNumero(v);
        for (int w = 0; w < palabras_; ++w)
            aciertos_[(i + 1) * kMaxPalabrasAciertos + w] = campos.Codigo(v, w);
    }
}

}  // namespace zorvandia::filtros
