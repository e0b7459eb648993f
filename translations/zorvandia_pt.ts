<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="es">
<context>
    <name>AlgebraCarga</name>
    <message>
        <source> Estrellas</source>
        <translation> Estrelas</translation>
    </message>
    <message>
        <source> Números</source>
        <translation> Números</translation>
    </message>
</context>
<context>
    <name>AlgebraSesion</name>
    <message>
        <source> apuestas más</source>
        <translation> outras apostas</translation>
    </message>
    <message>
        <source>... y </source>
        <translation>... e </translation>
    </message>
    <message>
        <source>Apuestas del sistema resultante: </source>
        <translation>Apostas do sistema resultante: </translation>
    </message>
    <message>
        <source>Guardar Sistema</source>
        <translation>Guardar Sistema</translation>
    </message>
</context>
<context>
    <name>Analisis</name>
    <message>
        <source> (de más a menos frecuente)</source>
        <translation> (do mais para o menos frequente)</translation>
    </message>
    <message>
        <source>ANALISIS</source>
        <translation>ANÁLISE</translation>
    </message>
    <message>
        <source>Apuestas : </source>
        <translation>Apostas : </translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Estrelas</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Parejas de estrellas</source>
        <translation>Pares de estrelas</translation>
    </message>
</context>
<context>
    <name>Calculo</name>
    <message>
        <source>el número importado %1 no está entre los marcados</source>
        <translation>o número importado %1 não está entre os marcados</translation>
    </message>
</context>
<context>
    <name>DialogoModal</name>
    <message>
        <source>&amp;Volver</source>
        <translation>&amp;Voltar</translation>
    </message>
</context>
<context>
    <name>Escrutar</name>
    <message>
        <source>Apuestas : </source>
        <translation>Apostas : </translation>
    </message>
    <message>
        <source>Boletos : </source>
        <translation>Boletins : </translation>
    </message>
    <message>
        <source>Importe : </source>
        <translation>Valor : </translation>
    </message>
</context>
<context>
    <name>GarantiasAcciones</name>
    <message>
        <source>Apuestas</source>
        <translation>Apostas</translation>
    </message>
    <message>
        <source>Con menos de %1 aciertos</source>
        <translation>Com menos de %1 acertos</translation>
    </message>
    <message>
        <source>Guardar en modo ASCII(texto) las apuestas</source>
        <translation>Guardar as apostas em modo ASCII(texto)</translation>
    </message>
    <message>
        <source>Porcentajes</source>
        <translation>Percentagens</translation>
    </message>
    <message>
        <source>Sólo se pueden guardar como apuestas los casos de 5 números ("si 5 Aciertos" o "Todas")</source>
        <translation>Só se podem guardar como apostas os casos de 5 números ("se 5 Acertos" ou "Todas")</translation>
    </message>
    <message>
        <source>Todas las apuestas</source>
        <translation>Todas as apostas</translation>
    </message>
    <message>
        <source>de </source>
        <translation>de </translation>
    </message>
</context>
<context>
    <name>GarantiasVista</name>
    <message>
        <source> de </source>
        <translation> de </translation>
    </message>
    <message>
        <source> si </source>
        <translation> se </translation>
    </message>
    <message>
        <source>Proceso de cálculo de porcentajes/garantías detenido</source>
        <translation>Processo de cálculo de percentagens/garantias interrompido</translation>
    </message>
</context>
<context>
    <name>Generador</name>
    <message>
        <source> Apuestas</source>
        <translation> Apostas</translation>
    </message>
    <message>
        <source> Números</source>
        <translation> Números</translation>
    </message>
</context>
<context>
    <name>GeneradorEnvio</name>
    <message>
        <source>Guardar Fichero</source>
        <translation>Guardar Ficheiro</translation>
    </message>
    <message>
        <source>no se puede crear la carpeta del programa</source>
        <translation>não é possível criar a pasta do programa</translation>
    </message>
</context>
<context>
    <name>Historial</name>
    <message>
        <source> sorteo)</source>
        <translation> sorteio)</translation>
    </message>
    <message>
        <source> sorteos)</source>
        <translation> sorteios)</translation>
    </message>
    <message>
        <source>Apuestas premiadas en todos los sorteos :</source>
        <translation>Apostas premiadas em todos os sorteios :</translation>
    </message>
    <message>
        <source>Mejor premio : </source>
        <translation>Melhor prémio : </translation>
    </message>
    <message>
        <source>Sorteos : </source>
        <translation>Sorteios : </translation>
    </message>
    <message>
        <source>Sorteos con premio : </source>
        <translation>Sorteios com prémio : </translation>
    </message>
    <message>
        <source>ninguno</source>
        <translation>nenhum</translation>
    </message>
</context>
<context>
    <name>HistorialFilas</name>
    <message>
        <source>Combinación</source>
        <translation>Combinação</translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Ficheros CSV (*.CSV)|*.CSV|</source>
        <translation>Ficheiros CSV (*.CSV)|*.CSV|</translation>
    </message>
    <message>
        <source>Guardar Fichero CSV</source>
        <translation>Guardar Ficheiro CSV</translation>
    </message>
    <message>
        <source>Mejor premio</source>
        <translation>Melhor prémio</translation>
    </message>
    <message>
        <source>Premios</source>
        <translation>Prémios</translation>
    </message>
    <message>
        <source>sin premio</source>
        <translation>sem prémio</translation>
    </message>
</context>
<context>
    <name>HistorialSorteos</name>
    <message>
        <source>el fichero no tiene ningún sorteo</source>
        <translation>o ficheiro não tem nenhum sorteio</translation>
    </message>
    <message>
        <source>línea </source>
        <translation>linha </translation>
    </message>
    <message>
        <source>no se puede leer el fichero </source>
        <translation>não é possível ler o ficheiro </translation>
    </message>
    <message>
        <source>se esperan 8 campos (fecha, 5 números, 2 estrellas) y hay </source>
        <translation>esperam-se 8 campos (data, 5 números, 2 estrelas) e há </translation>
    </message>
</context>
<context>
    <name>PanelHistorial</name>
    <message>
        <source>Apuestas premiadas por sorteo</source>
        <translation>Apostas premiadas por sorteio</translation>
    </message>
    <message>
        <source>Guarda la tabla de sorteos en un fichero CSV</source>
        <translation>Guarda a tabela de sorteios num ficheiro CSV</translation>
    </message>
    <message>
        <source>Guardar &amp;CSV</source>
        <translation>Guardar &amp;CSV</translation>
    </message>
</context>
<context>
    <name>Recuentos</name>
    <message>
        <source> Estrellas</source>
        <translation> Estrelas</translation>
    </message>
    <message>
        <source> Números y </source>
        <translation> Números e </translation>
    </message>
</context>
<context>
    <name>SeguimientoProceso</name>
    <message>
        <source>de %1 a %2 apuestas en %3</source>
        <translation>de %1 a %2 apostas em %3</translation>
    </message>
</context>
<context>
    <name>SistemasPropios</name>
    <message>
        <source>ERROR: %1 estrellas destino y el sistema origen usa %2</source>
        <translation>ERRO: %1 estrelas de destino e o sistema de origem usa %2</translation>
    </message>
    <message>
        <source>ERROR: %1 números destino y el sistema origen usa %2</source>
        <translation>ERRO: %1 números de destino e o sistema de origem usa %2</translation>
    </message>
    <message>
        <source>El sistema origen usa %1 números y hay %2 números destino: %3 no irán en ninguna apuesta. La garantía se mantiene si el sistema es para %2 números. ¿Traducirlo así?</source>
        <translation>O sistema de origem usa %1 números e há %2 números de destino: %3 não entrarão em nenhuma aposta. A garantia mantém-se se o sistema for para %2 números. Traduzi-lo assim?</translation>
    </message>
</context>
<context>
    <name>SistemasPropiosBiblioteca</name>
    <message>
        <source>%1 números · garantía %2 · %3 apuestas</source>
        <translation>%1 números · garantia %2 · %3 apostas</translation>
    </message>
</context>
<context>
    <name>SistemasPropiosSesion</name>
    <message>
        <source>Guardar las apuestas finales</source>
        <translation>Guardar as apostas finais</translation>
    </message>
</context>
<context>
    <name>VentanaProceso</name>
    <message>
        <source>Apuestas :</source>
        <translation>Apostas :</translation>
    </message>
    <message>
        <source>Detener el proceso</source>
        <translation>Parar o processo</translation>
    </message>
    <message>
        <source>Precio :</source>
        <translation>Preço :</translation>
    </message>
    <message>
        <source>Tipo :</source>
        <translation>Tipo :</translation>
    </message>
</context>
<context>
    <name>frmAlgebraControles</name>
    <message>
        <source>&amp;Calcular</source>
        <translation>&amp;Calcular</translation>
    </message>
    <message>
        <source>&amp;Guardar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>ALGEBRA DE COMBINACIONES</source>
        <translation>ÁLGEBRA DE COMBINAÇÕES</translation>
    </message>
    <message>
        <source>Abrir una combinación en ASCII</source>
        <translation>Abrir uma combinação em ASCII</translation>
    </message>
    <message>
        <source>Al Azar</source>
        <translation>Ao Acaso</translation>
    </message>
    <message>
        <source>Apue.:</source>
        <translation>Apost.:</translation>
    </message>
    <message>
        <source>Ascendente</source>
        <translation>Crescente</translation>
    </message>
    <message>
        <source>Calculando ...</source>
        <translation>A calcular ...</translation>
    </message>
    <message>
        <source>Copia el sistema resultante al portapapeles</source>
        <translation>Copia o sistema resultante para a área de transferência</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Descendente</source>
        <translation>Decrescente</translation>
    </message>
    <message>
        <source>Dos Fijas</source>
        <translation>Duas Fixas</translation>
    </message>
    <message>
        <source>Estrellas combinación resultante :</source>
        <translation>Estrelas da combinação resultante :</translation>
    </message>
    <message>
        <source>Importar Estrellas</source>
        <translation>Importar Estrelas</translation>
    </message>
    <message>
        <source>Inicializa toda la combinación</source>
        <translation>Limpa toda a combinação</translation>
    </message>
    <message>
        <source>Intersección Sistemas (apu. comunes)</source>
        <translation>Interseção de Sistemas (apost. comuns)</translation>
    </message>
    <message>
        <source>Nota: No se tratarán las estrellas de las combinaciones, sólo se tratarán los números.</source>
        <translation>Nota: As estrelas das combinações não serão tratadas, só serão tratados os números.</translation>
    </message>
    <message>
        <source>Ordenar sistema 1:</source>
        <translation>Ordenar sistema 1:</translation>
    </message>
    <message>
        <source>Restar Sistemas (sistema 1-sistema 2)</source>
        <translation>Subtrair Sistemas (sistema 1-sistema 2)</translation>
    </message>
    <message>
        <source>Sin Estrellas</source>
        <translation>Sem Estrelas</translation>
    </message>
    <message>
        <source>Sistema </source>
        <translation>Sistema </translation>
    </message>
    <message>
        <source>Sumar Sistemas (directo)</source>
        <translation>Somar Sistemas (direto)</translation>
    </message>
    <message>
        <source>Sumar Sistemas (quitando repetidas)</source>
        <translation>Somar Sistemas (sem repetidas)</translation>
    </message>
</context>
<context>
    <name>frmAlgebraPiezas</name>
    <message>
        <source>Guardando por favor espere ...</source>
        <translation>A guardar, aguarde por favor ...</translation>
    </message>
</context>
<context>
    <name>frmAnalisis</name>
    <message>
        <source>&amp;Cerrar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>ANALISIS</source>
        <translation>ANÁLISE</translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Estrelas</translation>
    </message>
    <message>
        <source>Muestra en el Bloc de Notas el análisis</source>
        <translation>Mostra a análise no Bloco de Notas</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Ordenar de más a menos frecuente</source>
        <translation>Ordenar do mais para o menos frequente</translation>
    </message>
    <message>
        <source>Pareja</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Parejas</source>
        <translation>Pares</translation>
    </message>
    <message>
        <source>Veces</source>
        <translation>Vezes</translation>
    </message>
    <message>
        <source>Ver análisis de parejas de estrellas</source>
        <translation>Ver análise de pares de estrelas</translation>
    </message>
</context>
<context>
    <name>frmEscrutar</name>
    <message>
        <source>&amp;Al azar</source>
        <translation>&amp;Ao acaso</translation>
    </message>
    <message>
        <source>&amp;Escrutar</source>
        <translation>&amp;Verificar</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Abrir una combinación en ASCII</source>
        <translation>Abrir uma combinação em ASCII</translation>
    </message>
    <message>
        <source>Cómo habrían ido estas apuestas en sorteos pasados</source>
        <translation>Como teriam corrido estas apostas em sorteios passados</translation>
    </message>
    <message>
        <source>ESCRUTADOR</source>
        <translation>VERIFICADOR</translation>
    </message>
    <message>
        <source>Escruta la combinación</source>
        <translation>Verifica as apostas com a chave</translation>
    </message>
    <message>
        <source>Escrutando ...</source>
        <translation>A verificar ...</translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Estrelas</translation>
    </message>
    <message>
        <source>Estrellas Ganadoras</source>
        <translation>Estrelas Vencedoras</translation>
    </message>
    <message>
        <source>Genera automáticamente una combinación ganadora</source>
        <translation>Gera automaticamente uma chave vencedora</translation>
    </message>
    <message>
        <source>Historial</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Imprime la combinación</source>
        <translation>Imprime a combinação</translation>
    </message>
    <message>
        <source>Imprime un informe de apuestas detallado</source>
        <translation>Imprime um relatório de apostas detalhado</translation>
    </message>
    <message>
        <source>Inicializa todos los números</source>
        <translation>Limpa todos os números</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Números Ganadores</source>
        <translation>Números Vencedores</translation>
    </message>
    <message>
        <source>Premios</source>
        <translation>Prémios</translation>
    </message>
    <message>
        <source>Resumen de Premios</source>
        <translation>Resumo de Prémios</translation>
    </message>
</context>
<context>
    <name>frmEscrutarAcciones</name>
    <message>
        <source>Abrir Fichero de Sorteos</source>
        <translation>Abrir Ficheiro de Sorteios</translation>
    </message>
    <message>
        <source>Ficheros de Sorteos (*.TXT;*.CSV)|*.TXT;*.CSV|Todos los archivos (*.*)|*.*|</source>
        <translation>Ficheiros de Sorteios (*.TXT;*.CSV)|*.TXT;*.CSV|Todos os ficheiros (*.*)|*.*|</translation>
    </message>
</context>
<context>
    <name>frmEscrutarBoletos</name>
    <message>
        <source>Avanzar boleto</source>
        <translation>Avançar boletim</translation>
    </message>
    <message>
        <source>Boleto : </source>
        <translation>Boletim : </translation>
    </message>
    <message>
        <source>Boleto primero</source>
        <translation>Primeiro boletim</translation>
    </message>
    <message>
        <source>Boleto último</source>
        <translation>Último boletim</translation>
    </message>
    <message>
        <source>Ir Nº Boleto :</source>
        <translation>Ir ao Boletim Nº :</translation>
    </message>
    <message>
        <source>Retroceder boleto</source>
        <translation>Recuar boletim</translation>
    </message>
</context>
<context>
    <name>frmEscrutarHistorial</name>
    <message>
        <source>HISTORIAL</source>
        <translation>HISTÓRICO</translation>
    </message>
</context>
<context>
    <name>frmGeneradorApuestas</name>
    <message>
        <source>&amp;Desde fichero</source>
        <translation>&amp;De ficheiro</translation>
    </message>
    <message>
        <source>&amp;Generar</source>
        <translation>&amp;Gerar</translation>
    </message>
    <message>
        <source>Azar</source>
        <translation>Acaso</translation>
    </message>
    <message>
        <source>Copia las apuestas generadas al portapapeles</source>
        <translation>Copia as apostas geradas para a área de transferência</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>G&amp;uardar</source>
        <translation>G&amp;uardar</translation>
    </message>
    <message>
        <source>GENERAR APUESTAS ALEATORIAS POR NUMEROS</source>
        <translation>GERAR APOSTAS ALEATÓRIAS POR NÚMEROS</translation>
    </message>
    <message>
        <source>Genera X números al azar</source>
        <translation>Gera X números ao acaso</translation>
    </message>
    <message>
        <source>Guarda las apuestas generadas en un fichero ASCII</source>
        <translation>Guarda as apostas geradas num ficheiro ASCII</translation>
    </message>
    <message>
        <source>Inicializa todos los números</source>
        <translation>Limpa todos os números</translation>
    </message>
    <message>
        <source>Lleva las apuestas generadas a la ventana principal como sistema importado</source>
        <translation>Leva as apostas geradas para a janela principal como sistema importado</translation>
    </message>
    <message>
        <source>Nota: sólo se pueden seleccionar 2 estrellas e irán en generación al directo.</source>
        <translation>Nota: só se podem selecionar 2 estrelas, que entram diretamente na geração.</translation>
    </message>
    <message>
        <source>Nº Apuestas a Generar :</source>
        <translation>Nº Apostas a Gerar :</translation>
    </message>
</context>
<context>
    <name>frmOptimizar</name>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cuenta los segundos de CPU de cada cadena de búsqueda, no los del reloj: el mismo trabajo aunque el equipo esté ocupado</source>
        <translation>Conta os segundos de CPU de cada cadeia de pesquisa, não os do relógio: o mesmo trabalho mesmo que o computador esteja ocupado</translation>
    </message>
    <message>
        <source>Optimizando...</source>
        <translation>A otimizar...</translation>
    </message>
    <message>
        <source>Optimizar</source>
        <translation>Otimizar</translation>
    </message>
    <message>
        <source>Probando con :</source>
        <translation>A testar com :</translation>
    </message>
    <message>
        <source>Segundos :</source>
        <translation>Segundos :</translation>
    </message>
    <message>
        <source>Segundos de CPU</source>
        <translation>Segundos de CPU</translation>
    </message>
    <message>
        <source>Sin cubrir :</source>
        <translation>Por cobrir :</translation>
    </message>
    <message>
        <source>Tiempo :</source>
        <translation>Tempo :</translation>
    </message>
    <message>
        <source>Tiempo máximo de búsqueda, en segundos</source>
        <translation>Tempo máximo de pesquisa, em segundos</translation>
    </message>
</context>
<context>
    <name>frmSistemasPropios</name>
    <message>
        <source>Abrir una BASE de ZORVANDIA en XML</source>
        <translation>Abrir uma BASE do ZORVANDIA em XML</translation>
    </message>
</context>
<context>
    <name>frmSistemasPropiosControles</name>
    <message>
        <source>Abre un fichero XML con los números y estrellas</source>
        <translation>Abre um ficheiro XML com os números e estrelas</translation>
    </message>
    <message>
        <source>Abrir fichero en ASCII :</source>
        <translation>Abrir ficheiro em ASCII :</translation>
    </message>
    <message>
        <source>Abrir una combinación en ASCII</source>
        <translation>Abrir uma combinação em ASCII</translation>
    </message>
    <message>
        <source>Apuestas cargadas :</source>
        <translation>Apostas carregadas :</translation>
    </message>
    <message>
        <source>Azar</source>
        <translation>Acaso</translation>
    </message>
    <message>
        <source>Biblioteca :</source>
        <translation>Biblioteca :</translation>
    </message>
    <message>
        <source>Carga el sistema elegido de la biblioteca</source>
        <translation>Carrega o sistema escolhido da biblioteca</translation>
    </message>
    <message>
        <source>Cargar</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Elegir orden :</source>
        <translation>Escolher ordem :</translation>
    </message>
    <message>
        <source>Genera X números al azar</source>
        <translation>Gera X números ao acaso</translation>
    </message>
    <message>
        <source>Guarda las apuestas finales</source>
        <translation>Guarda as apostas finais</translation>
    </message>
    <message>
        <source>Imprime las apuestas finales</source>
        <translation>Imprime as apostas finais</translation>
    </message>
    <message>
        <source>SISTEMAS PROPIOS</source>
        <translation>SISTEMAS PRÓPRIOS</translation>
    </message>
    <message>
        <source>Sistema Destino</source>
        <translation>Sistema Destino</translation>
    </message>
    <message>
        <source>Sistema Origen</source>
        <translation>Sistema Origem</translation>
    </message>
    <message>
        <source>Visualiza las apuestas finales en el Bloc de Notas</source>
        <translation>Mostra as apostas finais no Bloco de Notas</translation>
    </message>
</context>
<context>
    <name>frmVentanaProceso</name>
    <message>
        <source>Ciclo actual :</source>
        <translation>Ciclo atual :</translation>
    </message>
    <message>
        <source>Ciclos sin mejora :</source>
        <translation>Ciclos sem melhoria :</translation>
    </message>
    <message>
        <source>Obtenida en el ciclo: </source>
        <translation>Obtida no ciclo: </translation>
    </message>
    <message>
        <source>Reduciendo...</source>
        <translation>A reduzir...</translation>
    </message>
    <message>
        <source>Tiempo :</source>
        <translation>Tempo :</translation>
    </message>
</context>
</TS>
