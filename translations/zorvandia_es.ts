<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="es">
<context>
    <name>CamposFiltros</name>
    <message>
        <source>(Suma Mín-Máx): </source>
        <translation>(Suma Mín-Máx): </translation>
    </message>
    <message>
        <source>: </source>
        <translation>: </translation>
    </message>
    <message>
        <source>Aciertos en el grupo: </source>
        <translation>Aciertos en el grupo: </translation>
    </message>
    <message>
        <source>BOLA </source>
        <translation>BOLA </translation>
    </message>
    <message>
        <source>Decena del 01 al 09: </source>
        <translation>Decena del 01 al 09: </translation>
    </message>
    <message>
        <source>Decena del 10 al 19: </source>
        <translation>Decena del 10 al 19: </translation>
    </message>
    <message>
        <source>Decena del 20 al 29: </source>
        <translation>Decena del 20 al 29: </translation>
    </message>
    <message>
        <source>Decena del 30 al 39: </source>
        <translation>Decena del 30 al 39: </translation>
    </message>
    <message>
        <source>Decena del 40 al 50: </source>
        <translation>Decena del 40 al 50: </translation>
    </message>
    <message>
        <source>Distancia entre números 1 y 2(Mín-Máx): </source>
        <translation>Distancia entre números 1 y 2(Mín-Máx): </translation>
    </message>
    <message>
        <source>Distancia entre números 2 y 3(Mín-Máx): </source>
        <translation>Distancia entre números 2 y 3(Mín-Máx): </translation>
    </message>
    <message>
        <source>Distancia entre números 3 y 4(Mín-Máx): </source>
        <translation>Distancia entre números 3 y 4(Mín-Máx): </translation>
    </message>
    <message>
        <source>Distancia entre números 4 y 5(Mín-Máx): </source>
        <translation>Distancia entre números 4 y 5(Mín-Máx): </translation>
    </message>
    <message>
        <source>Distancia general números del 1 al 5(Mín-Máx): </source>
        <translation>Distancia general números del 1 al 5(Mín-Máx): </translation>
    </message>
    <message>
        <source>Distancias ordenadas: </source>
        <translation>Distancias ordenadas: </translation>
    </message>
    <message>
        <source>Figuras jugadas: </source>
        <translation>Figuras jugadas: </translation>
    </message>
    <message>
        <source>Filtro BAJOS Y ALTOS:</source>
        <translation>Filtro BAJOS Y ALTOS:</translation>
    </message>
    <message>
        <source>Filtro DECENAS:</source>
        <translation>Filtro DECENAS:</translation>
    </message>
    <message>
        <source>Filtro DISTANCIAS:</source>
        <translation>Filtro DISTANCIAS:</translation>
    </message>
    <message>
        <source>Filtro GRUPOS DE NUMEROS:</source>
        <translation>Filtro GRUPOS DE NUMEROS:</translation>
    </message>
    <message>
        <source>Filtro GRUPOS RELACIONADOS:</source>
        <translation>Filtro GRUPOS RELACIONADOS:</translation>
    </message>
    <message>
        <source>Filtro PARES E IMPARES:</source>
        <translation>Filtro PARES E IMPARES:</translation>
    </message>
    <message>
        <source>Filtro POSICIONES:</source>
        <translation>Filtro POSICIONES:</translation>
    </message>
    <message>
        <source>Filtro SEGUIDOS:</source>
        <translation>Filtro SEGUIDOS:</translation>
    </message>
    <message>
        <source>Filtro SUMAS:</source>
        <translation>Filtro SUMAS:</translation>
    </message>
    <message>
        <source>Filtro TERMINACIONES:</source>
        <translation>Filtro TERMINACIONES:</translation>
    </message>
    <message>
        <source>Grupo </source>
        <translation>Grupo </translation>
    </message>
    <message>
        <source>Intervalo </source>
        <translation>Intervalo </translation>
    </message>
    <message>
        <source>Números 01 al 24: </source>
        <translation>Números 01 al 24: </translation>
    </message>
    <message>
        <source>Números 25 al 50: </source>
        <translation>Números 25 al 50: </translation>
    </message>
    <message>
        <source>Números Seguidos: </source>
        <translation>Números Seguidos: </translation>
    </message>
    <message>
        <source>Números en el grupo: </source>
        <translation>Números en el grupo: </translation>
    </message>
    <message>
        <source>Números jugados (Pares-Impares): </source>
        <translation>Números jugados (Pares-Impares): </translation>
    </message>
    <message>
        <source>Números seleccionados en cada bola:</source>
        <translation>Números seleccionados en cada bola:</translation>
    </message>
    <message>
        <source>Suma de Terminaciones: </source>
        <translation>Suma de Terminaciones: </translation>
    </message>
    <message>
        <source>Terminados en </source>
        <translation>Terminados en </translation>
    </message>
</context>
<context>
    <name>CarpetaPrograma</name>
    <message>
        <source>no se puede abrir el editor de textos</source>
        <translation>no se puede abrir el editor de textos</translation>
    </message>
    <message>
        <source>no se puede crear la carpeta del programa</source>
        <translation>no se puede crear la carpeta del programa</translation>
    </message>
</context>
<context>
    <name>DesdeFichero</name>
    <message>
        <source>AVISO: El sistema importado tiene apuestas repetidas y estas han sido eliminadas</source>
        <translation>AVISO: El sistema importado tiene apuestas repetidas y estas han sido eliminadas</translation>
    </message>
    <message>
        <source>LAS ESTRELLAS SE GENERARAN SECUENCIALMENTE(La combinación importada tiene %1 estrellas diferentes), ¿ DESEA CONTINUAR DE TODAS FORMAS ?</source>
        <translation>LAS ESTRELLAS SE GENERARAN SECUENCIALMENTE(La combinación importada tiene %1 estrellas diferentes), ¿ DESEA CONTINUAR DE TODAS FORMAS ?</translation>
    </message>
    <message>
        <source>SOLO SE TRATARAN LOS NUMEROS DE LA COMBINACION AL IMPORTAR, FILTRAR O REDUCIR.</source>
        <translation>SOLO SE TRATARAN LOS NUMEROS DE LA COMBINACION AL IMPORTAR, FILTRAR O REDUCIR.</translation>
    </message>
    <message>
        <source>TOTAL apuestas repetidas: </source>
        <translation>TOTAL apuestas repetidas: </translation>
    </message>
</context>
<context>
    <name>DestinosImpresion</name>
    <message>
        <source>Fichero PDF…</source>
        <translation>Fichero PDF…</translation>
    </message>
    <message>
        <source>Ficheros PDF (*.PDF)|*.PDF|</source>
        <translation>Ficheros PDF (*.PDF)|*.PDF|</translation>
    </message>
    <message>
        <source>Guardar Fichero PDF</source>
        <translation>Guardar Fichero PDF</translation>
    </message>
    <message>
        <source>boletos</source>
        <translation>boletos</translation>
    </message>
    <message>
        <source>calibración</source>
        <translation>calibración</translation>
    </message>
    <message>
        <source>resumen</source>
        <translation>resumen</translation>
    </message>
</context>
<context>
    <name>DialogoFiltro</name>
    <message>
        <source>FIGURAS</source>
        <translation>FIGURAS</translation>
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
    <name>DialogosFichero</name>
    <message>
        <source>Abrir Fichero</source>
        <translation>Abrir Fichero</translation>
    </message>
    <message>
        <source>Abrir Sistema</source>
        <translation>Abrir Sistema</translation>
    </message>
    <message>
        <source>Abrir una BASE de ZORVANDIA en XML</source>
        <translation>Abrir una BASE de ZORVANDIA en XML</translation>
    </message>
    <message>
        <source>Fichero BASE (*.XML)|*.XML|Todos los archivos (*.*)|*.*|</source>
        <translation>Fichero BASE (*.XML)|*.XML|Todos los archivos (*.*)|*.*|</translation>
    </message>
    <message>
        <source>Ficheros de Apuestas (*.TXT)|*.TXT|Ficheros de Apuestas (*.ASC)|*.ASC|Todos los archivos (*.*)|*.*|</source>
        <translation>Ficheros de Apuestas (*.TXT)|*.TXT|Ficheros de Apuestas (*.ASC)|*.ASC|Todos los archivos (*.*)|*.*|</translation>
    </message>
    <message>
        <source>Guardar una BASE de ZORVANDIA en XML</source>
        <translation>Guardar una BASE de ZORVANDIA en XML</translation>
    </message>
</context>
<context>
    <name>EditorBloquesGrupos</name>
    <message>
        <source>Modificar</source>
        <translation>Modificar</translation>
    </message>
</context>
<context>
    <name>GuardarApuestas</name>
    <message>
        <source>Guardar las apuestas en Modo ASCII</source>
        <translation>Guardar las apuestas en Modo ASCII</translation>
    </message>
</context>
<context>
    <name>ImportarASCII</name>
    <message>
        <source>Apuesta con menos de 5 números (Apuesta </source>
        <translation>Apuesta con menos de 5 números (Apuesta </translation>
    </message>
    <message>
        <source>Apuesta con menos de 7 números (Apuesta </source>
        <translation>Apuesta con menos de 7 números (Apuesta </translation>
    </message>
    <message>
        <source>Apuestas con estrellas fuera del intervalo 1-%1 (Apuesta </source>
        <translation>Apuestas con estrellas fuera del intervalo 1-%1 (Apuesta </translation>
    </message>
    <message>
        <source>Apuestas con números fuera del intervalo 1-50 (Apuesta </source>
        <translation>Apuestas con números fuera del intervalo 1-50 (Apuesta </translation>
    </message>
    <message>
        <source>Apuestas con números no en orden ascendente (Apuesta </source>
        <translation>Apuestas con números no en orden ascendente (Apuesta </translation>
    </message>
    <message>
        <source>no se puede leer el fichero </source>
        <translation>no se puede leer el fichero </translation>
    </message>
    <message>
        <source>valor no numérico '%1' en la apuesta %2</source>
        <translation>valor no numérico '%1' en la apuesta %2</translation>
    </message>
</context>
<context>
    <name>InformeEliminadas</name>
    <message>
        <source>1.BAJOS Y ALTOS: </source>
        <translation>1.BAJOS Y ALTOS: </translation>
    </message>
    <message>
        <source>10.POSICIONES: </source>
        <translation>10.POSICIONES: </translation>
    </message>
    <message>
        <source>2.DECENAS: </source>
        <translation>2.DECENAS: </translation>
    </message>
    <message>
        <source>3.DISTANCIAS: </source>
        <translation>3.DISTANCIAS: </translation>
    </message>
    <message>
        <source>4.GRUPOS DE NUMEROS: </source>
        <translation>4.GRUPOS DE NUMEROS: </translation>
    </message>
    <message>
        <source>5.PARES E IMPARES: </source>
        <translation>5.PARES E IMPARES: </translation>
    </message>
    <message>
        <source>6.SEGUIDOS: </source>
        <translation>6.SEGUIDOS: </translation>
    </message>
    <message>
        <source>7.SUMAS: </source>
        <translation>7.SUMAS: </translation>
    </message>
    <message>
        <source>8.TERMINACIONES: </source>
        <translation>8.TERMINACIONES: </translation>
    </message>
    <message>
        <source>9.GRUPOS RELACIONADOS: </source>
        <translation>9.GRUPOS RELACIONADOS: </translation>
    </message>
    <message>
        <source>Eliminadas por cada Filtro Activo:</source>
        <translation>Eliminadas por cada Filtro Activo:</translation>
    </message>
    <message>
        <source>TOTAL Apuestas Condicionadas: </source>
        <translation>TOTAL Apuestas Condicionadas: </translation>
    </message>
    <message>
        <source>TOTAL Apuestas Eliminadas: </source>
        <translation>TOTAL Apuestas Eliminadas: </translation>
    </message>
    <message>
        <source>TOTAL Apuestas Iniciales: </source>
        <translation>TOTAL Apuestas Iniciales: </translation>
    </message>
    <message>
        <source>TOTAL Apuestas en Reducción: </source>
        <translation>TOTAL Apuestas en Reducción: </translation>
    </message>
</context>
<context>
    <name>InformeImpreso</name>
    <message>
        <source>página %1 de %2</source>
        <translation>página %1 de %2</translation>
    </message>
</context>
<context>
    <name>InformeResumen</name>
    <message>
        <source>Base desde Fichero : </source>
        <translation>Base desde Fichero : </translation>
    </message>
    <message>
        <source>COMBINACION</source>
        <translation>COMBINACION</translation>
    </message>
    <message>
        <source>ESTRELLAS:</source>
        <translation>ESTRELLAS:</translation>
    </message>
    <message>
        <source>FILTROS</source>
        <translation>FILTROS</translation>
    </message>
    <message>
        <source>Importe            : </source>
        <translation>Importe            : </translation>
    </message>
    <message>
        <source>NUMEROS:</source>
        <translation>NUMEROS:</translation>
    </message>
    <message>
        <source>Nombre combinación : </source>
        <translation>Nombre combinación : </translation>
    </message>
    <message>
        <source>Nº de Apuestas     : </source>
        <translation>Nº de Apuestas     : </translation>
    </message>
    <message>
        <source>Programa           : ZORVAN </source>
        <translation>Programa           : ZORVAN </translation>
    </message>
    <message>
        <source>RESUMEN</source>
        <translation>RESUMEN</translation>
    </message>
</context>
<context>
    <name>InformesDetallados</name>
    <message>
        <source>Apuestas ..... : </source>
        <translation>Apuestas ..... : </translation>
    </message>
    <message>
        <source>Combinación ganadora: </source>
        <translation>Combinación ganadora: </translation>
    </message>
    <message>
        <source>Condicionadas  : </source>
        <translation>Condicionadas  : </translation>
    </message>
    <message>
        <source>Estrellas .... : </source>
        <translation>Estrellas .... : </translation>
    </message>
    <message>
        <source>Fecha ........ : </source>
        <translation>Fecha ........ : </translation>
    </message>
    <message>
        <source>Fecha ............. : </source>
        <translation>Fecha ............. : </translation>
    </message>
    <message>
        <source>INFORME DE APUESTAS</source>
        <translation>INFORME DE APUESTAS</translation>
    </message>
    <message>
        <source>INFORME DEL ESCRUTINIO</source>
        <translation>INFORME DEL ESCRUTINIO</translation>
    </message>
    <message>
        <source>Iniciales .... : </source>
        <translation>Iniciales .... : </translation>
    </message>
    <message>
        <source>Números ...... : </source>
        <translation>Números ...... : </translation>
    </message>
    <message>
        <source>Precio ....... : </source>
        <translation>Precio ....... : </translation>
    </message>
    <message>
        <source>Reducidas .... : </source>
        <translation>Reducidas .... : </translation>
    </message>
    <message>
        <source>cat. </source>
        <translation>cat. </translation>
    </message>
</context>
<context>
    <name>LecturaBase</name>
    <message>
        <source>COMBINACION GANADORA</source>
        <translation>COMBINACION GANADORA</translation>
    </message>
    <message>
        <source>ESTRELLAS MAYORES DE %1</source>
        <translation>ESTRELLAS MAYORES DE %1</translation>
    </message>
    <message>
        <source>FICHERO</source>
        <translation>FICHERO</translation>
    </message>
    <message>
        <source>NUMEROS</source>
        <translation>NUMEROS</translation>
    </message>
    <message>
        <source>REDUCCION</source>
        <translation>REDUCCION</translation>
    </message>
    <message>
        <source>más de 7 valores</source>
        <translation>más de 7 valores</translation>
    </message>
</context>
<context>
    <name>LecturaFiltros</name>
    <message>
        <source>más de 4 subgrupos en el grupo %1</source>
        <translation>más de 4 subgrupos en el grupo %1</translation>
    </message>
</context>
<context>
    <name>LecturaPlantilla</name>
    <message>
        <source>Modelo de boleto «%1»: %2</source>
        <translation>Modelo de boleto «%1»: %2</translation>
    </message>
    <message>
        <source>campo desconocido «%1»</source>
        <translation>campo desconocido «%1»</translation>
    </message>
    <message>
        <source>campo repetido «%1»</source>
        <translation>campo repetido «%1»</translation>
    </message>
    <message>
        <source>el documento debe ser un objeto</source>
        <translation>el documento debe ser un objeto</translation>
    </message>
    <message>
        <source>falta el campo «%1»</source>
        <translation>falta el campo «%1»</translation>
    </message>
    <message>
        <source>no es JSON válido (%1 en el byte %2)</source>
        <translation>no es JSON válido (%1 en el byte %2)</translation>
    </message>
    <message>
        <source>no se puede leer (</source>
        <translation>no se puede leer (</translation>
    </message>
    <message>
        <source>ocupa más de 64 KiB</source>
        <translation>ocupa más de 64 KiB</translation>
    </message>
    <message>
        <source>«%1» debe ser un color #RRGGBB</source>
        <translation>«%1» debe ser un color #RRGGBB</translation>
    </message>
    <message>
        <source>«%1» debe ser un número entero de %2 a %3</source>
        <translation>«%1» debe ser un número entero de %2 a %3</translation>
    </message>
    <message>
        <source>«%1» debe ser un objeto</source>
        <translation>«%1» debe ser un objeto</translation>
    </message>
    <message>
        <source>«%1» debe ser un texto de 1 a %2 caracteres, sin caracteres de control</source>
        <translation>«%1» debe ser un texto de 1 a %2 caracteres, sin caracteres de control</translation>
    </message>
    <message>
        <source>«%1» debe ser una lista de %2 a %3 elementos</source>
        <translation>«%1» debe ser una lista de %2 a %3 elementos</translation>
    </message>
    <message>
        <source>«%1» debe tener «down» o «across», solo uno</source>
        <translation>«%1» debe tener «down» o «across», solo uno</translation>
    </message>
    <message>
        <source>«%1» se sale del boleto</source>
        <translation>«%1» se sale del boleto</translation>
    </message>
    <message>
        <source>«format» debe ser "%1"</source>
        <translation>«format» debe ser "%1"</translation>
    </message>
</context>
<context>
    <name>LineasFichero</name>
    <message>
        <source>el fichero ha cambiado mientras se leía</source>
        <translation>el fichero ha cambiado mientras se leía</translation>
    </message>
    <message>
        <source>error al leer el fichero</source>
        <translation>error al leer el fichero</translation>
    </message>
    <message>
        <source>línea demasiado larga</source>
        <translation>línea demasiado larga</translation>
    </message>
</context>
<context>
    <name>LogicaImprimir</name>
    <message>
        <source> Apuestas</source>
        <translation> Apuestas</translation>
    </message>
</context>
<context>
    <name>ModelosUsuario</name>
    <message>
        <source>Hay más de %1 modelos de boleto en «%2»; el resto no se lee.</source>
        <translation>Hay más de %1 modelos de boleto en «%2»; el resto no se lee.</translation>
    </message>
    <message>
        <source>el nombre debe ser de 1 a 32 letras, cifras, «-» o «_» y no el de un modelo incorporado (820, 830)</source>
        <translation>el nombre debe ser de 1 a 32 letras, cifras, «-» o «_» y no el de un modelo incorporado (820, 830)</translation>
    </message>
    <message>
        <source>no hay ningún modelo de boleto llamado %1</source>
        <translation>no hay ningún modelo de boleto llamado %1</translation>
    </message>
</context>
<context>
    <name>PlantillaBoleto</name>
    <message>
        <source>La apuesta %1 tiene el número %2 y el modelo de boleto %3 no tiene casilla para él.</source>
        <translation>La apuesta %1 tiene el número %2 y el modelo de boleto %3 no tiene casilla para él.</translation>
    </message>
    <message>
        <source>La apuesta %1 tiene la estrella %2 y el modelo de boleto %3 no tiene casilla para ella.</source>
        <translation>La apuesta %1 tiene la estrella %2 y el modelo de boleto %3 no tiene casilla para ella.</translation>
    </message>
</context>
<context>
    <name>RegistroErroresXML</name>
    <message>
        <source>%1 fuera del intervalo %2..%3</source>
        <translation>%1 fuera del intervalo %2..%3</translation>
    </message>
    <message>
        <source>'%1' no es un número entero</source>
        <translation>'%1' no es un número entero</translation>
    </message>
    <message>
        <source>falta el atributo '%1' en &lt;%2&gt;</source>
        <translation>falta el atributo '%1' en &lt;%2&gt;</translation>
    </message>
    <message>
        <source>más de 7 valores en '%1'</source>
        <translation>más de 7 valores en '%1'</translation>
    </message>
</context>
<context>
    <name>SeccionesFiltrosInforme</name>
    <message>
        <source>Aciertos en algún Subgrupo: </source>
        <translation>Aciertos en algún Subgrupo: </translation>
    </message>
    <message>
        <source>GRUPO </source>
        <translation>GRUPO </translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Números en Subgrupo </source>
        <translation>Números en Subgrupo </translation>
    </message>
    <message>
        <source>Si</source>
        <translation>Si</translation>
    </message>
</context>
<context>
    <name>TrabajoImpresion</name>
    <message>
        <source>Apuestas por Boleto: </source>
        <translation>Apuestas por Boleto: </translation>
    </message>
    <message>
        <source>Calibración: </source>
        <translation>Calibración: </translation>
    </message>
    <message>
        <source>Combinación ...... : </source>
        <translation>Combinación ...... : </translation>
    </message>
    <message>
        <source>Las reglas miden 10 cm desde el origen de la impresora: lo que falte o sobre hasta el borde del papel es su desplazamiento.</source>
        <translation>Las reglas miden 10 cm desde el origen de la impresora: lo que falte o sobre hasta el borde del papel es su desplazamiento.</translation>
    </message>
    <message>
        <source>Margen izquierdo: </source>
        <translation>Margen izquierdo: </translation>
    </message>
    <message>
        <source>Margen superior: </source>
        <translation>Margen superior: </translation>
    </message>
    <message>
        <source>Nombre combinación : </source>
        <translation>Nombre combinación : </translation>
    </message>
    <message>
        <source>Nº de Apuestas ... : </source>
        <translation>Nº de Apuestas ... : </translation>
    </message>
    <message>
        <source>Nº de Boletos .... : </source>
        <translation>Nº de Boletos .... : </translation>
    </message>
    <message>
        <source>Precio ........... : </source>
        <translation>Precio ........... : </translation>
    </message>
    <message>
        <source>Programa : </source>
        <translation>Programa : </translation>
    </message>
    <message>
        <source>RESUMEN</source>
        <translation>RESUMEN</translation>
    </message>
    <message>
        <source>Tipo de Boleto ... : </source>
        <translation>Tipo de Boleto ... : </translation>
    </message>
</context>
<context>
    <name>ValidacionDistancias</name>
    <message>
        <source>(números 1 y 2)</source>
        <translation>(números 1 y 2)</translation>
    </message>
    <message>
        <source>(números 2 y 3)</source>
        <translation>(números 2 y 3)</translation>
    </message>
    <message>
        <source>(números 3 y 4)</source>
        <translation>(números 3 y 4)</translation>
    </message>
    <message>
        <source>(números 4 y 5)</source>
        <translation>(números 4 y 5)</translation>
    </message>
    <message>
        <source>(números del 1 al 5)</source>
        <translation>(números del 1 al 5)</translation>
    </message>
</context>
<context>
    <name>VistaPreviaBoleto</name>
    <message>
        <source>Boleto %1 (%2 de %3)</source>
        <translation>Boleto %1 (%2 de %3)</translation>
    </message>
    <message>
        <source>Ningún boleto que imprimir</source>
        <translation>Ningún boleto que imprimir</translation>
    </message>
</context>
<context>
    <name>frmAciertos</name>
    <message>
        <source>ACIERTOS</source>
        <translation>ACIERTOS</translation>
    </message>
    <message>
        <source>Inicializa todos los aciertos</source>
        <translation>Inicializa todos los aciertos</translation>
    </message>
    <message>
        <source>Selecciona todos los aciertos</source>
        <translation>Selecciona todos los aciertos</translation>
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
    <name>frmFiltroALTOSBAJOS</name>
    <message>
        <source>01 al 24 : </source>
        <translation>01 al 24 : </translation>
    </message>
    <message>
        <source>25 al 50 : </source>
        <translation>25 al 50 : </translation>
    </message>
    <message>
        <source>BAJOS Y ALTOS</source>
        <translation>BAJOS Y ALTOS</translation>
    </message>
</context>
<context>
    <name>frmFiltroDECENAS</name>
    <message>
        <source>DECENAS</source>
        <translation>DECENAS</translation>
    </message>
    <message>
        <source>del 01 al 09 : </source>
        <translation>del 01 al 09 : </translation>
    </message>
    <message>
        <source>del 10 al 19 : </source>
        <translation>del 10 al 19 : </translation>
    </message>
    <message>
        <source>del 20 al 29 : </source>
        <translation>del 20 al 29 : </translation>
    </message>
    <message>
        <source>del 30 al 39 : </source>
        <translation>del 30 al 39 : </translation>
    </message>
    <message>
        <source>del 40 al 50 : </source>
        <translation>del 40 al 50 : </translation>
    </message>
</context>
<context>
    <name>frmFiltroDISTANCIAS</name>
    <message>
        <source>DISTANCIAS</source>
        <translation>DISTANCIAS</translation>
    </message>
    <message>
        <source>Distancias Ordenadas :</source>
        <translation>Distancias Ordenadas :</translation>
    </message>
    <message>
        <source>General (números del 1 al 5) :         -</source>
        <translation>General (números del 1 al 5) :         -</translation>
    </message>
    <message>
        <source>Números 1 y 2 :         -</source>
        <translation>Números 1 y 2 :         -</translation>
    </message>
    <message>
        <source>Números 2 y 3 :         -</source>
        <translation>Números 2 y 3 :         -</translation>
    </message>
    <message>
        <source>Números 3 y 4 :         -</source>
        <translation>Números 3 y 4 :         -</translation>
    </message>
    <message>
        <source>Números 4 y 5 :         -</source>
        <translation>Números 4 y 5 :         -</translation>
    </message>
</context>
<context>
    <name>frmFiltroGRUPOS</name>
    <message>
        <source>GRUPO </source>
        <translation>GRUPO </translation>
    </message>
    <message>
        <source>GRUPOS DE NUMEROS</source>
        <translation>GRUPOS DE NUMEROS</translation>
    </message>
</context>
<context>
    <name>frmFiltroGRURELACIONADOS</name>
    <message>
        <source>ACIERTOS EN CUALQUIERA DE LOS SUBGRUPOS</source>
        <translation>ACIERTOS EN CUALQUIERA DE LOS SUBGRUPOS</translation>
    </message>
    <message>
        <source>GRUPO </source>
        <translation>GRUPO </translation>
    </message>
    <message>
        <source>GRUPOS RELACIONADOS</source>
        <translation>GRUPOS RELACIONADOS</translation>
    </message>
    <message>
        <source>SUBGRUPO </source>
        <translation>SUBGRUPO </translation>
    </message>
</context>
<context>
    <name>frmFiltroPARESIMPARES</name>
    <message>
        <source>Impares</source>
        <translation>Impares</translation>
    </message>
    <message>
        <source>PARES E IMPARES</source>
        <translation>PARES E IMPARES</translation>
    </message>
    <message>
        <source>Pares</source>
        <translation>Pares</translation>
    </message>
</context>
<context>
    <name>frmFiltroPOSICIONES</name>
    <message>
        <source>BOLA </source>
        <translation>BOLA </translation>
    </message>
    <message>
        <source>POSICIONES</source>
        <translation>POSICIONES</translation>
    </message>
</context>
<context>
    <name>frmFiltroSEGUIDOS</name>
    <message>
        <source>SEGUIDOS</source>
        <translation>SEGUIDOS</translation>
    </message>
</context>
<context>
    <name>frmFiltroSUMAS</name>
    <message>
        <source>SUMAS</source>
        <translation>SUMAS</translation>
    </message>
    <message>
        <source>Suma Máxima :</source>
        <translation>Suma Máxima :</translation>
    </message>
    <message>
        <source>Suma Mínima :</source>
        <translation>Suma Mínima :</translation>
    </message>
</context>
<context>
    <name>frmFiltroTERMINACIONES</name>
    <message>
        <source>Máximo valor permitido 45(09,19,29,39,49)</source>
        <translation>Máximo valor permitido 45(09,19,29,39,49)</translation>
    </message>
    <message>
        <source>Mínimo valor permitido 0(10,20,30,40,50)</source>
        <translation>Mínimo valor permitido 0(10,20,30,40,50)</translation>
    </message>
    <message>
        <source>Suma de Terminaciones :          -</source>
        <translation>Suma de Terminaciones :          -</translation>
    </message>
    <message>
        <source>TERMINACIONES</source>
        <translation>TERMINACIONES</translation>
    </message>
    <message>
        <source>Terminados en </source>
        <translation>Terminados en </translation>
    </message>
</context>
<context>
    <name>frmImprimir</name>
    <message>
        <source>no hay impresora elegida</source>
        <translation>no hay impresora elegida</translation>
    </message>
</context>
</TS>
