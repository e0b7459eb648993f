<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="es">
<context>
    <name>AlgebraCarga</name>
    <message>
        <source> Estrellas</source>
        <translation> Estrellas</translation>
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
        <translation> apuestas más</translation>
    </message>
    <message>
        <source>... y </source>
        <translation>... y </translation>
    </message>
    <message>
        <source>Apuestas del sistema resultante: </source>
        <translation>Apuestas del sistema resultante: </translation>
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
        <translation> (de más a menos frecuente)</translation>
    </message>
    <message>
        <source>ANALISIS</source>
        <translation>ANALISIS</translation>
    </message>
    <message>
        <source>Apuestas : </source>
        <translation>Apuestas : </translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Estrellas</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Parejas de estrellas</source>
        <translation>Parejas de estrellas</translation>
    </message>
</context>
<context>
    <name>Calculo</name>
    <message>
        <source>el número importado %1 no está entre los marcados</source>
        <translation>el número importado %1 no está entre los marcados</translation>
    </message>
</context>
<context>
    <name>DialogoModal</name>
    <message>
        <source>&amp;Volver</source>
        <translation>&amp;Volver</translation>
    </message>
</context>
<context>
    <name>Escrutar</name>
    <message>
        <source>Apuestas : </source>
        <translation>Apuestas : </translation>
    </message>
    <message>
        <source>Boletos : </source>
        <translation>Boletos : </translation>
    </message>
    <message>
        <source>Importe : </source>
        <translation>Importe : </translation>
    </message>
</context>
<context>
    <name>GarantiasAcciones</name>
    <message>
        <source>Apuestas</source>
        <translation>Apuestas</translation>
    </message>
    <message>
        <source>Con menos de %1 aciertos</source>
        <translation>Con menos de %1 aciertos</translation>
    </message>
    <message>
        <source>Guardar en modo ASCII(texto) las apuestas</source>
        <translation>Guardar en modo ASCII(texto) las apuestas</translation>
    </message>
    <message>
        <source>Porcentajes</source>
        <translation>Porcentajes</translation>
    </message>
    <message>
        <source>Sólo se pueden guardar como apuestas los casos de 5 números ("si 5 Aciertos" o "Todas")</source>
        <translation>Sólo se pueden guardar como apuestas los casos de 5 números ("si 5 Aciertos" o "Todas")</translation>
    </message>
    <message>
        <source>Todas las apuestas</source>
        <translation>Todas las apuestas</translation>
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
        <translation> si </translation>
    </message>
    <message>
        <source>Proceso de cálculo de porcentajes/garantías detenido</source>
        <translation>Proceso de cálculo de porcentajes/garantías detenido</translation>
    </message>
</context>
<context>
    <name>Generador</name>
    <message>
        <source> Apuestas</source>
        <translation> Apuestas</translation>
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
        <translation>Guardar Fichero</translation>
    </message>
    <message>
        <source>no se puede crear la carpeta del programa</source>
        <translation>no se puede crear la carpeta del programa</translation>
    </message>
</context>
<context>
    <name>Historial</name>
    <message>
        <source> sorteo)</source>
        <translation> sorteo)</translation>
    </message>
    <message>
        <source> sorteos)</source>
        <translation> sorteos)</translation>
    </message>
    <message>
        <source>Apuestas premiadas en todos los sorteos :</source>
        <translation>Apuestas premiadas en todos los sorteos :</translation>
    </message>
    <message>
        <source>Mejor premio : </source>
        <translation>Mejor premio : </translation>
    </message>
    <message>
        <source>Sorteos : </source>
        <translation>Sorteos : </translation>
    </message>
    <message>
        <source>Sorteos con premio : </source>
        <translation>Sorteos con premio : </translation>
    </message>
    <message>
        <source>ninguno</source>
        <translation>ninguno</translation>
    </message>
</context>
<context>
    <name>HistorialFilas</name>
    <message>
        <source>Combinación</source>
        <translation>Combinación</translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Ficheros CSV (*.CSV)|*.CSV|</source>
        <translation>Ficheros CSV (*.CSV)|*.CSV|</translation>
    </message>
    <message>
        <source>Guardar Fichero CSV</source>
        <translation>Guardar Fichero CSV</translation>
    </message>
    <message>
        <source>Mejor premio</source>
        <translation>Mejor premio</translation>
    </message>
    <message>
        <source>Premios</source>
        <translation>Premios</translation>
    </message>
    <message>
        <source>sin premio</source>
        <translation>sin premio</translation>
    </message>
</context>
<context>
    <name>HistorialSorteos</name>
    <message>
        <source>el fichero no tiene ningún sorteo</source>
        <translation>el fichero no tiene ningún sorteo</translation>
    </message>
    <message>
        <source>línea </source>
        <translation>línea </translation>
    </message>
    <message>
        <source>no se puede leer el fichero </source>
        <translation>no se puede leer el fichero </translation>
    </message>
    <message>
        <source>se esperan 8 campos (fecha, 5 números, 2 estrellas) y hay </source>
        <translation>se esperan 8 campos (fecha, 5 números, 2 estrellas) y hay </translation>
    </message>
</context>
<context>
    <name>PanelHistorial</name>
    <message>
        <source>Apuestas premiadas por sorteo</source>
        <translation>Apuestas premiadas por sorteo</translation>
    </message>
    <message>
        <source>Guarda la tabla de sorteos en un fichero CSV</source>
        <translation>Guarda la tabla de sorteos en un fichero CSV</translation>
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
        <translation> Estrellas</translation>
    </message>
    <message>
        <source> Números y </source>
        <translation> Números y </translation>
    </message>
</context>
<context>
    <name>SeguimientoProceso</name>
    <message>
        <source>de %1 a %2 apuestas en %3</source>
        <translation>de %1 a %2 apuestas en %3</translation>
    </message>
</context>
<context>
    <name>SistemasPropios</name>
    <message>
        <source>ERROR: %1 estrellas destino y el sistema origen usa %2</source>
        <translation>ERROR: %1 estrellas destino y el sistema origen usa %2</translation>
    </message>
    <message>
        <source>ERROR: %1 números destino y el sistema origen usa %2</source>
        <translation>ERROR: %1 números destino y el sistema origen usa %2</translation>
    </message>
    <message>
        <source>El sistema origen usa %1 números y hay %2 números destino: %3 no irán en ninguna apuesta. La garantía se mantiene si el sistema es para %2 números. ¿Traducirlo así?</source>
        <translation>El sistema origen usa %1 números y hay %2 números destino: %3 no irán en ninguna apuesta. La garantía se mantiene si el sistema es para %2 números. ¿Traducirlo así?</translation>
    </message>
</context>
<context>
    <name>SistemasPropiosBiblioteca</name>
    <message>
        <source>%1 números · garantía %2 · %3 apuestas</source>
        <translation>%1 números · garantía %2 · %3 apuestas</translation>
    </message>
</context>
<context>
    <name>SistemasPropiosSesion</name>
    <message>
        <source>Guardar las apuestas finales</source>
        <translation>Guardar las apuestas finales</translation>
    </message>
</context>
<context>
    <name>VentanaProceso</name>
    <message>
        <source>Apuestas :</source>
        <translation>Apuestas :</translation>
    </message>
    <message>
        <source>Detener el proceso</source>
        <translation>Detener el proceso</translation>
    </message>
    <message>
        <source>Precio :</source>
        <translation>Precio :</translation>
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
        <translation>ALGEBRA DE COMBINACIONES</translation>
    </message>
    <message>
        <source>Abrir una combinación en ASCII</source>
        <translation>Abrir una combinación en ASCII</translation>
    </message>
    <message>
        <source>Al Azar</source>
        <translation>Al Azar</translation>
    </message>
    <message>
        <source>Apue.:</source>
        <translation>Apue.:</translation>
    </message>
    <message>
        <source>Ascendente</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Calculando ...</source>
        <translation>Calculando ...</translation>
    </message>
    <message>
        <source>Copia el sistema resultante al portapapeles</source>
        <translation>Copia el sistema resultante al portapapeles</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Descendente</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>Dos Fijas</source>
        <translation>Dos Fijas</translation>
    </message>
    <message>
        <source>Estrellas combinación resultante :</source>
        <translation>Estrellas combinación resultante :</translation>
    </message>
    <message>
        <source>Importar Estrellas</source>
        <translation>Importar Estrellas</translation>
    </message>
    <message>
        <source>Inicializa toda la combinación</source>
        <translation>Inicializa toda la combinación</translation>
    </message>
    <message>
        <source>Intersección Sistemas (apu. comunes)</source>
        <translation>Intersección Sistemas (apu. comunes)</translation>
    </message>
    <message>
        <source>Nota: No se tratarán las estrellas de las combinaciones, sólo se tratarán los números.</source>
        <translation>Nota: No se tratarán las estrellas de las combinaciones, sólo se tratarán los números.</translation>
    </message>
    <message>
        <source>Ordenar sistema 1:</source>
        <translation>Ordenar sistema 1:</translation>
    </message>
    <message>
        <source>Restar Sistemas (sistema 1-sistema 2)</source>
        <translation>Restar Sistemas (sistema 1-sistema 2)</translation>
    </message>
    <message>
        <source>Sin Estrellas</source>
        <translation>Sin Estrellas</translation>
    </message>
    <message>
        <source>Sistema </source>
        <translation>Sistema </translation>
    </message>
    <message>
        <source>Sumar Sistemas (directo)</source>
        <translation>Sumar Sistemas (directo)</translation>
    </message>
    <message>
        <source>Sumar Sistemas (quitando repetidas)</source>
        <translation>Sumar Sistemas (quitando repetidas)</translation>
    </message>
</context>
<context>
    <name>frmAlgebraPiezas</name>
    <message>
        <source>Guardando por favor espere ...</source>
        <translation>Guardando por favor espere ...</translation>
    </message>
</context>
<context>
    <name>frmAnalisis</name>
    <message>
        <source>&amp;Cerrar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>ANALISIS</source>
        <translation>ANALISIS</translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Estrellas</translation>
    </message>
    <message>
        <source>Muestra en el Bloc de Notas el análisis</source>
        <translation>Muestra en el Bloc de Notas el análisis</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Ordenar de más a menos frecuente</source>
        <translation>Ordenar de más a menos frecuente</translation>
    </message>
    <message>
        <source>Pareja</source>
        <translation>Pareja</translation>
    </message>
    <message>
        <source>Parejas</source>
        <translation>Parejas</translation>
    </message>
    <message>
        <source>Veces</source>
        <translation>Veces</translation>
    </message>
    <message>
        <source>Ver análisis de parejas de estrellas</source>
        <translation>Ver análisis de parejas de estrellas</translation>
    </message>
</context>
<context>
    <name>frmEscrutar</name>
    <message>
        <source>&amp;Al azar</source>
        <translation>&amp;Al azar</translation>
    </message>
    <message>
        <source>&amp;Escrutar</source>
        <translation>&amp;Escrutar</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Abrir una combinación en ASCII</source>
        <translation>Abrir una combinación en ASCII</translation>
    </message>
    <message>
        <source>Cómo habrían ido estas apuestas en sorteos pasados</source>
        <translation>Cómo habrían ido estas apuestas en sorteos pasados</translation>
    </message>
    <message>
        <source>ESCRUTADOR</source>
        <translation>ESCRUTADOR</translation>
    </message>
    <message>
        <source>Escruta la combinación</source>
        <translation>Escruta la combinación</translation>
    </message>
    <message>
        <source>Escrutando ...</source>
        <translation>Escrutando ...</translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Estrellas</translation>
    </message>
    <message>
        <source>Estrellas Ganadoras</source>
        <translation>Estrellas Ganadoras</translation>
    </message>
    <message>
        <source>Genera automáticamente una combinación ganadora</source>
        <translation>Genera automáticamente una combinación ganadora</translation>
    </message>
    <message>
        <source>Historial</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Imprime la combinación</source>
        <translation>Imprime la combinación</translation>
    </message>
    <message>
        <source>Imprime un informe de apuestas detallado</source>
        <translation>Imprime un informe de apuestas detallado</translation>
    </message>
    <message>
        <source>Inicializa todos los números</source>
        <translation>Inicializa todos los números</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Números Ganadores</source>
        <translation>Números Ganadores</translation>
    </message>
    <message>
        <source>Premios</source>
        <translation>Premios</translation>
    </message>
    <message>
        <source>Resumen de Premios</source>
        <translation>Resumen de Premios</translation>
    </message>
</context>
<context>
    <name>frmEscrutarAcciones</name>
    <message>
        <source>Abrir Fichero de Sorteos</source>
        <translation>Abrir Fichero de Sorteos</translation>
    </message>
    <message>
        <source>Ficheros de Sorteos (*.TXT;*.CSV)|*.TXT;*.CSV|Todos los archivos (*.*)|*.*|</source>
        <translation>Ficheros de Sorteos (*.TXT;*.CSV)|*.TXT;*.CSV|Todos los archivos (*.*)|*.*|</translation>
    </message>
</context>
<context>
    <name>frmEscrutarBoletos</name>
    <message>
        <source>Avanzar boleto</source>
        <translation>Avanzar boleto</translation>
    </message>
    <message>
        <source>Boleto : </source>
        <translation>Boleto : </translation>
    </message>
    <message>
        <source>Boleto primero</source>
        <translation>Boleto primero</translation>
    </message>
    <message>
        <source>Boleto último</source>
        <translation>Boleto último</translation>
    </message>
    <message>
        <source>Ir Nº Boleto :</source>
        <translation>Ir Nº Boleto :</translation>
    </message>
    <message>
        <source>Retroceder boleto</source>
        <translation>Retroceder boleto</translation>
    </message>
</context>
<context>
    <name>frmEscrutarHistorial</name>
    <message>
        <source>HISTORIAL</source>
        <translation>HISTORIAL</translation>
    </message>
</context>
<context>
    <name>frmGeneradorApuestas</name>
    <message>
        <source>&amp;Desde fichero</source>
        <translation>&amp;Desde fichero</translation>
    </message>
    <message>
        <source>&amp;Generar</source>
        <translation>&amp;Generar</translation>
    </message>
    <message>
        <source>Azar</source>
        <translation>Azar</translation>
    </message>
    <message>
        <source>Copia las apuestas generadas al portapapeles</source>
        <translation>Copia las apuestas generadas al portapapeles</translation>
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
        <translation>GENERAR APUESTAS ALEATORIAS POR NUMEROS</translation>
    </message>
    <message>
        <source>Genera X números al azar</source>
        <translation>Genera X números al azar</translation>
    </message>
    <message>
        <source>Guarda las apuestas generadas en un fichero ASCII</source>
        <translation>Guarda las apuestas generadas en un fichero ASCII</translation>
    </message>
    <message>
        <source>Inicializa todos los números</source>
        <translation>Inicializa todos los números</translation>
    </message>
    <message>
        <source>Lleva las apuestas generadas a la ventana principal como sistema importado</source>
        <translation>Lleva las apuestas generadas a la ventana principal como sistema importado</translation>
    </message>
    <message>
        <source>Nota: sólo se pueden seleccionar 2 estrellas e irán en generación al directo.</source>
        <translation>Nota: sólo se pueden seleccionar 2 estrellas e irán en generación al directo.</translation>
    </message>
    <message>
        <source>Nº Apuestas a Generar :</source>
        <translation>Nº Apuestas a Generar :</translation>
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
        <translation>Cuenta los segundos de CPU de cada cadena de búsqueda, no los del reloj: el mismo trabajo aunque el equipo esté ocupado</translation>
    </message>
    <message>
        <source>Optimizando...</source>
        <translation>Optimizando...</translation>
    </message>
    <message>
        <source>Optimizar</source>
        <translation>Optimizar</translation>
    </message>
    <message>
        <source>Probando con :</source>
        <translation>Probando con :</translation>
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
        <translation>Sin cubrir :</translation>
    </message>
    <message>
        <source>Tiempo :</source>
        <translation>Tiempo :</translation>
    </message>
    <message>
        <source>Tiempo máximo de búsqueda, en segundos</source>
        <translation>Tiempo máximo de búsqueda, en segundos</translation>
    </message>
</context>
<context>
    <name>frmSistemasPropios</name>
    <message>
        <source>Abrir una BASE de ZORVANDIA en XML</source>
        <translation>Abrir una BASE de ZORVANDIA en XML</translation>
    </message>
</context>
<context>
    <name>frmSistemasPropiosControles</name>
    <message>
        <source>Abre un fichero XML con los números y estrellas</source>
        <translation>Abre un fichero XML con los números y estrellas</translation>
    </message>
    <message>
        <source>Abrir fichero en ASCII :</source>
        <translation>Abrir fichero en ASCII :</translation>
    </message>
    <message>
        <source>Abrir una combinación en ASCII</source>
        <translation>Abrir una combinación en ASCII</translation>
    </message>
    <message>
        <source>Apuestas cargadas :</source>
        <translation>Apuestas cargadas :</translation>
    </message>
    <message>
        <source>Azar</source>
        <translation>Azar</translation>
    </message>
    <message>
        <source>Biblioteca :</source>
        <translation>Biblioteca :</translation>
    </message>
    <message>
        <source>Carga el sistema elegido de la biblioteca</source>
        <translation>Carga el sistema elegido de la biblioteca</translation>
    </message>
    <message>
        <source>Cargar</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Elegir orden :</source>
        <translation>Elegir orden :</translation>
    </message>
    <message>
        <source>Genera X números al azar</source>
        <translation>Genera X números al azar</translation>
    </message>
    <message>
        <source>Guarda las apuestas finales</source>
        <translation>Guarda las apuestas finales</translation>
    </message>
    <message>
        <source>Imprime las apuestas finales</source>
        <translation>Imprime las apuestas finales</translation>
    </message>
    <message>
        <source>SISTEMAS PROPIOS</source>
        <translation>SISTEMAS PROPIOS</translation>
    </message>
    <message>
        <source>Sistema Destino</source>
        <translation>Sistema Destino</translation>
    </message>
    <message>
        <source>Sistema Origen</source>
        <translation>Sistema Origen</translation>
    </message>
    <message>
        <source>Visualiza las apuestas finales en el Bloc de Notas</source>
        <translation>Visualiza las apuestas finales en el Bloc de Notas</translation>
    </message>
</context>
<context>
    <name>frmVentanaProceso</name>
    <message>
        <source>Ciclo actual :</source>
        <translation>Ciclo actual :</translation>
    </message>
    <message>
        <source>Ciclos sin mejora :</source>
        <translation>Ciclos sin mejora :</translation>
    </message>
    <message>
        <source>Obtenida en el ciclo: </source>
        <translation>Obtenida en el ciclo: </translation>
    </message>
    <message>
        <source>Reduciendo...</source>
        <translation>Reduciendo...</translation>
    </message>
    <message>
        <source>Tiempo :</source>
        <translation>Tiempo :</translation>
    </message>
</context>
</TS>
