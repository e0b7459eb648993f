<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="es">
<context>
    <name>CamposFiltros</name>
    <message>
        <source>(Suma Mín-Máx): </source>
        <translation>(Soma Mín-Máx): </translation>
    </message>
    <message>
        <source>: </source>
        <translation>: </translation>
    </message>
    <message>
        <source>Aciertos en el grupo: </source>
        <translation>Acertos no grupo: </translation>
    </message>
    <message>
        <source>BOLA </source>
        <translation>BOLA </translation>
    </message>
    <message>
        <source>Decena del 01 al 09: </source>
        <translation>Dezena de 01 a 09: </translation>
    </message>
    <message>
        <source>Decena del 10 al 19: </source>
        <translation>Dezena de 10 a 19: </translation>
    </message>
    <message>
        <source>Decena del 20 al 29: </source>
        <translation>Dezena de 20 a 29: </translation>
    </message>
    <message>
        <source>Decena del 30 al 39: </source>
        <translation>Dezena de 30 a 39: </translation>
    </message>
    <message>
        <source>Decena del 40 al 50: </source>
        <translation>Dezena de 40 a 50: </translation>
    </message>
    <message>
        <source>Distancia entre números 1 y 2(Mín-Máx): </source>
        <translation>Distância entre números 1 e 2(Mín-Máx): </translation>
    </message>
    <message>
        <source>Distancia entre números 2 y 3(Mín-Máx): </source>
        <translation>Distância entre números 2 e 3(Mín-Máx): </translation>
    </message>
    <message>
        <source>Distancia entre números 3 y 4(Mín-Máx): </source>
        <translation>Distância entre números 3 e 4(Mín-Máx): </translation>
    </message>
    <message>
        <source>Distancia entre números 4 y 5(Mín-Máx): </source>
        <translation>Distância entre números 4 e 5(Mín-Máx): </translation>
    </message>
    <message>
        <source>Distancia general números del 1 al 5(Mín-Máx): </source>
        <translation>Distância geral números de 1 a 5(Mín-Máx): </translation>
    </message>
    <message>
        <source>Distancias ordenadas: </source>
        <translation>Distâncias ordenadas: </translation>
    </message>
    <message>
        <source>Figuras jugadas: </source>
        <translation>Figuras jogadas: </translation>
    </message>
    <message>
        <source>Filtro BAJOS Y ALTOS:</source>
        <translation>Filtro BAIXOS E ALTOS:</translation>
    </message>
    <message>
        <source>Filtro DECENAS:</source>
        <translation>Filtro DEZENAS:</translation>
    </message>
    <message>
        <source>Filtro DISTANCIAS:</source>
        <translation>Filtro DISTÂNCIAS:</translation>
    </message>
    <message>
        <source>Filtro GRUPOS DE NUMEROS:</source>
        <translation>Filtro GRUPOS DE NÚMEROS:</translation>
    </message>
    <message>
        <source>Filtro GRUPOS RELACIONADOS:</source>
        <translation>Filtro GRUPOS RELACIONADOS:</translation>
    </message>
    <message>
        <source>Filtro PARES E IMPARES:</source>
        <translation>Filtro PARES E ÍMPARES:</translation>
    </message>
    <message>
        <source>Filtro POSICIONES:</source>
        <translation>Filtro POSIÇÕES:</translation>
    </message>
    <message>
        <source>Filtro SEGUIDOS:</source>
        <translation>Filtro SEGUIDOS:</translation>
    </message>
    <message>
        <source>Filtro SUMAS:</source>
        <translation>Filtro SOMAS:</translation>
    </message>
    <message>
        <source>Filtro TERMINACIONES:</source>
        <translation>Filtro TERMINAÇÕES:</translation>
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
        <translation>Números 01 a 24: </translation>
    </message>
    <message>
        <source>Números 25 al 50: </source>
        <translation>Números 25 a 50: </translation>
    </message>
    <message>
        <source>Números Seguidos: </source>
        <translation>Números Seguidos: </translation>
    </message>
    <message>
        <source>Números en el grupo: </source>
        <translation>Números no grupo: </translation>
    </message>
    <message>
        <source>Números jugados (Pares-Impares): </source>
        <translation>Números jogados (Pares-Ímpares): </translation>
    </message>
    <message>
        <source>Números seleccionados en cada bola:</source>
        <translation>Números selecionados em cada bola:</translation>
    </message>
    <message>
        <source>Suma de Terminaciones: </source>
        <translation>Soma de Terminações: </translation>
    </message>
    <message>
        <source>Terminados en </source>
        <translation>Terminados em </translation>
    </message>
</context>
<context>
    <name>CarpetaPrograma</name>
    <message>
        <source>no se puede abrir el editor de textos</source>
        <translation>não é possível abrir o editor de texto</translation>
    </message>
    <message>
        <source>no se puede crear la carpeta del programa</source>
        <translation>não é possível criar a pasta do programa</translation>
    </message>
</context>
<context>
    <name>DesdeFichero</name>
    <message>
        <source>AVISO: El sistema importado tiene apuestas repetidas y estas han sido eliminadas</source>
        <translation>AVISO: O sistema importado tem apostas repetidas, que foram eliminadas</translation>
    </message>
    <message>
        <source>LAS ESTRELLAS SE GENERARAN SECUENCIALMENTE(La combinación importada tiene %1 estrellas diferentes), ¿ DESEA CONTINUAR DE TODAS FORMAS ?</source>
        <translation>AS ESTRELAS SERÃO GERADAS SEQUENCIALMENTE (a combinação importada tem %1 estrelas diferentes). DESEJA CONTINUAR MESMO ASSIM?</translation>
    </message>
    <message>
        <source>SOLO SE TRATARAN LOS NUMEROS DE LA COMBINACION AL IMPORTAR, FILTRAR O REDUCIR.</source>
        <translation>SÓ OS NÚMEROS DA COMBINAÇÃO SERÃO TRATADOS AO IMPORTAR, FILTRAR OU REDUZIR.</translation>
    </message>
    <message>
        <source>TOTAL apuestas repetidas: </source>
        <translation>TOTAL apostas repetidas: </translation>
    </message>
</context>
<context>
    <name>DestinosImpresion</name>
    <message>
        <source>Fichero PDF…</source>
        <translation>Ficheiro PDF…</translation>
    </message>
    <message>
        <source>Ficheros PDF (*.PDF)|*.PDF|</source>
        <translation>Ficheiros PDF (*.PDF)|*.PDF|</translation>
    </message>
    <message>
        <source>Guardar Fichero PDF</source>
        <translation>Guardar Ficheiro PDF</translation>
    </message>
    <message>
        <source>boletos</source>
        <translation>boletins</translation>
    </message>
    <message>
        <source>calibración</source>
        <translation>calibração</translation>
    </message>
    <message>
        <source>resumen</source>
        <translation>resumo</translation>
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
        <translation>&amp;Voltar</translation>
    </message>
</context>
<context>
    <name>DialogosFichero</name>
    <message>
        <source>Abrir Fichero</source>
        <translation>Abrir Ficheiro</translation>
    </message>
    <message>
        <source>Abrir Sistema</source>
        <translation>Abrir Sistema</translation>
    </message>
    <message>
        <source>Abrir una BASE de ZORVANDIA en XML</source>
        <translation>Abrir uma BASE do ZORVANDIA em XML</translation>
    </message>
    <message>
        <source>Fichero BASE (*.XML)|*.XML|Todos los archivos (*.*)|*.*|</source>
        <translation>Ficheiro BASE (*.XML)|*.XML|Todos os ficheiros (*.*)|*.*|</translation>
    </message>
    <message>
        <source>Ficheros de Apuestas (*.TXT)|*.TXT|Ficheros de Apuestas (*.ASC)|*.ASC|Todos los archivos (*.*)|*.*|</source>
        <translation>Ficheiros de Apostas (*.TXT)|*.TXT|Ficheiros de Apostas (*.ASC)|*.ASC|Todos os ficheiros (*.*)|*.*|</translation>
    </message>
    <message>
        <source>Guardar una BASE de ZORVANDIA en XML</source>
        <translation>Guardar uma BASE do ZORVANDIA em XML</translation>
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
        <translation>Guardar as apostas em modo ASCII</translation>
    </message>
</context>
<context>
    <name>ImportarASCII</name>
    <message>
        <source>Apuesta con menos de 5 números (Apuesta </source>
        <translation>Aposta com menos de 5 números (Aposta </translation>
    </message>
    <message>
        <source>Apuesta con menos de 7 números (Apuesta </source>
        <translation>Aposta com menos de 7 números (Aposta </translation>
    </message>
    <message>
        <source>Apuestas con estrellas fuera del intervalo 1-%1 (Apuesta </source>
        <translation>Apostas com estrelas fora do intervalo 1-%1 (Aposta </translation>
    </message>
    <message>
        <source>Apuestas con números fuera del intervalo 1-50 (Apuesta </source>
        <translation>Apostas com números fora do intervalo 1-50 (Aposta </translation>
    </message>
    <message>
        <source>Apuestas con números no en orden ascendente (Apuesta </source>
        <translation>Apostas com números fora da ordem crescente (Aposta </translation>
    </message>
    <message>
        <source>no se puede leer el fichero </source>
        <translation>não é possível ler o ficheiro </translation>
    </message>
    <message>
        <source>valor no numérico '%1' en la apuesta %2</source>
        <translation>valor não numérico '%1' na aposta %2</translation>
    </message>
</context>
<context>
    <name>InformeEliminadas</name>
    <message>
        <source>1.BAJOS Y ALTOS: </source>
        <translation>1.BAIXOS E ALTOS: </translation>
    </message>
    <message>
        <source>10.POSICIONES: </source>
        <translation>10.POSIÇÕES: </translation>
    </message>
    <message>
        <source>2.DECENAS: </source>
        <translation>2.DEZENAS: </translation>
    </message>
    <message>
        <source>3.DISTANCIAS: </source>
        <translation>3.DISTÂNCIAS: </translation>
    </message>
    <message>
        <source>4.GRUPOS DE NUMEROS: </source>
        <translation>4.GRUPOS DE NÚMEROS: </translation>
    </message>
    <message>
        <source>5.PARES E IMPARES: </source>
        <translation>5.PARES E ÍMPARES: </translation>
    </message>
    <message>
        <source>6.SEGUIDOS: </source>
        <translation>6.SEGUIDOS: </translation>
    </message>
    <message>
        <source>7.SUMAS: </source>
        <translation>7.SOMAS: </translation>
    </message>
    <message>
        <source>8.TERMINACIONES: </source>
        <translation>8.TERMINAÇÕES: </translation>
    </message>
    <message>
        <source>9.GRUPOS RELACIONADOS: </source>
        <translation>9.GRUPOS RELACIONADOS: </translation>
    </message>
    <message>
        <source>Eliminadas por cada Filtro Activo:</source>
        <translation>Eliminadas por cada Filtro Ativo:</translation>
    </message>
    <message>
        <source>TOTAL Apuestas Condicionadas: </source>
        <translation>TOTAL Apostas Condicionadas: </translation>
    </message>
    <message>
        <source>TOTAL Apuestas Eliminadas: </source>
        <translation>TOTAL Apostas Eliminadas: </translation>
    </message>
    <message>
        <source>TOTAL Apuestas Iniciales: </source>
        <translation>TOTAL Apostas Iniciais: </translation>
    </message>
    <message>
        <source>TOTAL Apuestas en Reducción: </source>
        <translation>TOTAL Apostas na Redução: </translation>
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
        <translation>Base do ficheiro   : </translation>
    </message>
    <message>
        <source>COMBINACION</source>
        <translation>COMBINAÇÃO</translation>
    </message>
    <message>
        <source>ESTRELLAS:</source>
        <translation>ESTRELAS:</translation>
    </message>
    <message>
        <source>FILTROS</source>
        <translation>FILTROS</translation>
    </message>
    <message>
        <source>Importe            : </source>
        <translation>Valor              : </translation>
    </message>
    <message>
        <source>NUMEROS:</source>
        <translation>NÚMEROS:</translation>
    </message>
    <message>
        <source>Nombre combinación : </source>
        <translation>Nome da combinação : </translation>
    </message>
    <message>
        <source>Nº de Apuestas     : </source>
        <translation>Nº de Apostas      : </translation>
    </message>
    <message>
        <source>Programa           : ZORVAN </source>
        <translation>Programa           : ZORVAN </translation>
    </message>
    <message>
        <source>RESUMEN</source>
        <translation>RESUMO</translation>
    </message>
</context>
<context>
    <name>InformesDetallados</name>
    <message>
        <source>Apuestas ..... : </source>
        <translation>Apostas ...... : </translation>
    </message>
    <message>
        <source>Combinación ganadora: </source>
        <translation>Chave vencedora ... : </translation>
    </message>
    <message>
        <source>Condicionadas  : </source>
        <translation>Condicionadas  : </translation>
    </message>
    <message>
        <source>Estrellas .... : </source>
        <translation>Estrelas ..... : </translation>
    </message>
    <message>
        <source>Fecha ........ : </source>
        <translation>Data ......... : </translation>
    </message>
    <message>
        <source>Fecha ............. : </source>
        <translation>Data .............. : </translation>
    </message>
    <message>
        <source>INFORME DE APUESTAS</source>
        <translation>RELATÓRIO DE APOSTAS</translation>
    </message>
    <message>
        <source>INFORME DEL ESCRUTINIO</source>
        <translation>RELATÓRIO DA VERIFICAÇÃO</translation>
    </message>
    <message>
        <source>Iniciales .... : </source>
        <translation>Iniciais ..... : </translation>
    </message>
    <message>
        <source>Números ...... : </source>
        <translation>Números ...... : </translation>
    </message>
    <message>
        <source>Precio ....... : </source>
        <translation>Preço ........ : </translation>
    </message>
    <message>
        <source>Reducidas .... : </source>
        <translation>Reduzidas .... : </translation>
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
        <translation>CHAVE VENCEDORA</translation>
    </message>
    <message>
        <source>ESTRELLAS MAYORES DE %1</source>
        <translation>ESTRELAS MAIORES QUE %1</translation>
    </message>
    <message>
        <source>FICHERO</source>
        <translation>FICHEIRO</translation>
    </message>
    <message>
        <source>NUMEROS</source>
        <translation>NÚMEROS</translation>
    </message>
    <message>
        <source>REDUCCION</source>
        <translation>REDUÇÃO</translation>
    </message>
    <message>
        <source>más de 7 valores</source>
        <translation>mais de 7 valores</translation>
    </message>
</context>
<context>
    <name>LecturaFiltros</name>
    <message>
        <source>más de 4 subgrupos en el grupo %1</source>
        <translation>mais de 4 subgrupos no grupo %1</translation>
    </message>
</context>
<context>
    <name>LecturaPlantilla</name>
    <message>
        <source>Modelo de boleto «%1»: %2</source>
        <translation>Modelo de boletim «%1»: %2</translation>
    </message>
    <message>
        <source>campo desconocido «%1»</source>
        <translation>campo desconhecido «%1»</translation>
    </message>
    <message>
        <source>campo repetido «%1»</source>
        <translation>campo repetido «%1»</translation>
    </message>
    <message>
        <source>el documento debe ser un objeto</source>
        <translation>o documento deve ser um objeto</translation>
    </message>
    <message>
        <source>falta el campo «%1»</source>
        <translation>falta o campo «%1»</translation>
    </message>
    <message>
        <source>no es JSON válido (%1 en el byte %2)</source>
        <translation>não é JSON válido (%1 no byte %2)</translation>
    </message>
    <message>
        <source>no se puede leer (</source>
        <translation>não é possível ler (</translation>
    </message>
    <message>
        <source>ocupa más de 64 KiB</source>
        <translation>ocupa mais de 64 KiB</translation>
    </message>
    <message>
        <source>«%1» debe ser un color #RRGGBB</source>
        <translation>«%1» deve ser uma cor #RRGGBB</translation>
    </message>
    <message>
        <source>«%1» debe ser un número entero de %2 a %3</source>
        <translation>«%1» deve ser um número inteiro de %2 a %3</translation>
    </message>
    <message>
        <source>«%1» debe ser un objeto</source>
        <translation>«%1» deve ser um objeto</translation>
    </message>
    <message>
        <source>«%1» debe ser un texto de 1 a %2 caracteres, sin caracteres de control</source>
        <translation>«%1» deve ser um texto de 1 a %2 caracteres, sem caracteres de controlo</translation>
    </message>
    <message>
        <source>«%1» debe ser una lista de %2 a %3 elementos</source>
        <translation>«%1» deve ser uma lista de %2 a %3 elementos</translation>
    </message>
    <message>
        <source>«%1» debe tener «down» o «across», solo uno</source>
        <translation>«%1» deve ter «down» ou «across», só um deles</translation>
    </message>
    <message>
        <source>«%1» se sale del boleto</source>
        <translation>«%1» sai fora do boletim</translation>
    </message>
    <message>
        <source>«format» debe ser "%1"</source>
        <translation>«format» deve ser "%1"</translation>
    </message>
</context>
<context>
    <name>LineasFichero</name>
    <message>
        <source>el fichero ha cambiado mientras se leía</source>
        <translation>o ficheiro foi alterado durante a leitura</translation>
    </message>
    <message>
        <source>error al leer el fichero</source>
        <translation>erro ao ler o ficheiro</translation>
    </message>
    <message>
        <source>línea demasiado larga</source>
        <translation>linha demasiado longa</translation>
    </message>
</context>
<context>
    <name>LogicaImprimir</name>
    <message>
        <source> Apuestas</source>
        <translation> Apostas</translation>
    </message>
</context>
<context>
    <name>ModelosUsuario</name>
    <message>
        <source>Hay más de %1 modelos de boleto en «%2»; el resto no se lee.</source>
        <translation>Há mais de %1 modelos de boletim em «%2»; os restantes não são lidos.</translation>
    </message>
    <message>
        <source>el nombre debe ser de 1 a 32 letras, cifras, «-» o «_» y no el de un modelo incorporado (820, 830)</source>
        <translation>o nome deve ter de 1 a 32 letras, algarismos, «-» ou «_» e não ser o de um modelo incorporado (820, 830)</translation>
    </message>
    <message>
        <source>no hay ningún modelo de boleto llamado %1</source>
        <translation>não há nenhum modelo de boletim chamado %1</translation>
    </message>
</context>
<context>
    <name>PlantillaBoleto</name>
    <message>
        <source>La apuesta %1 tiene el número %2 y el modelo de boleto %3 no tiene casilla para él.</source>
        <translation>A aposta %1 tem o número %2 e o modelo de boletim %3 não tem quadrícula para ele.</translation>
    </message>
    <message>
        <source>La apuesta %1 tiene la estrella %2 y el modelo de boleto %3 no tiene casilla para ella.</source>
        <translation>A aposta %1 tem a estrela %2 e o modelo de boletim %3 não tem quadrícula para ela.</translation>
    </message>
</context>
<context>
    <name>RegistroErroresXML</name>
    <message>
        <source>%1 fuera del intervalo %2..%3</source>
        <translation>%1 fora do intervalo %2..%3</translation>
    </message>
    <message>
        <source>'%1' no es un número entero</source>
        <translation>'%1' não é um número inteiro</translation>
    </message>
    <message>
        <source>falta el atributo '%1' en &lt;%2&gt;</source>
        <translation>falta o atributo '%1' em &lt;%2&gt;</translation>
    </message>
    <message>
        <source>más de 7 valores en '%1'</source>
        <translation>mais de 7 valores em '%1'</translation>
    </message>
</context>
<context>
    <name>SeccionesFiltrosInforme</name>
    <message>
        <source>Aciertos en algún Subgrupo: </source>
        <translation>Acertos em algum Subgrupo: </translation>
    </message>
    <message>
        <source>GRUPO </source>
        <translation>GRUPO </translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Números en Subgrupo </source>
        <translation>Números no Subgrupo </translation>
    </message>
    <message>
        <source>Si</source>
        <translation>Sim</translation>
    </message>
</context>
<context>
    <name>TrabajoImpresion</name>
    <message>
        <source>Apuestas por Boleto: </source>
        <translation>Apostas por Boletim: </translation>
    </message>
    <message>
        <source>Calibración: </source>
        <translation>Calibração: </translation>
    </message>
    <message>
        <source>Combinación ...... : </source>
        <translation>Combinação ....... : </translation>
    </message>
    <message>
        <source>Las reglas miden 10 cm desde el origen de la impresora: lo que falte o sobre hasta el borde del papel es su desplazamiento.</source>
        <translation>As réguas medem 10 cm a partir da origem da impressora: o que faltar ou sobrar até à margem do papel é o seu desvio.</translation>
    </message>
    <message>
        <source>Margen izquierdo: </source>
        <translation>Margem esquerda: </translation>
    </message>
    <message>
        <source>Margen superior: </source>
        <translation>Margem superior: </translation>
    </message>
    <message>
        <source>Nombre combinación : </source>
        <translation>Nome da combinação : </translation>
    </message>
    <message>
        <source>Nº de Apuestas ... : </source>
        <translation>Nº de Apostas .... : </translation>
    </message>
    <message>
        <source>Nº de Boletos .... : </source>
        <translation>Nº de Boletins ... : </translation>
    </message>
    <message>
        <source>Precio ........... : </source>
        <translation>Preço ............ : </translation>
    </message>
    <message>
        <source>Programa : </source>
        <translation>Programa : </translation>
    </message>
    <message>
        <source>RESUMEN</source>
        <translation>RESUMO</translation>
    </message>
    <message>
        <source>Tipo de Boleto ... : </source>
        <translation>Tipo de Boletim .. : </translation>
    </message>
</context>
<context>
    <name>ValidacionDistancias</name>
    <message>
        <source>(números 1 y 2)</source>
        <translation>(números 1 e 2)</translation>
    </message>
    <message>
        <source>(números 2 y 3)</source>
        <translation>(números 2 e 3)</translation>
    </message>
    <message>
        <source>(números 3 y 4)</source>
        <translation>(números 3 e 4)</translation>
    </message>
    <message>
        <source>(números 4 y 5)</source>
        <translation>(números 4 e 5)</translation>
    </message>
    <message>
        <source>(números del 1 al 5)</source>
        <translation>(números de 1 a 5)</translation>
    </message>
</context>
<context>
    <name>VistaPreviaBoleto</name>
    <message>
        <source>Boleto %1 (%2 de %3)</source>
        <translation>Boletim %1 (%2 de %3)</translation>
    </message>
    <message>
        <source>Ningún boleto que imprimir</source>
        <translation>Nenhum boletim para imprimir</translation>
    </message>
</context>
<context>
    <name>frmAciertos</name>
    <message>
        <source>ACIERTOS</source>
        <translation>ACERTOS</translation>
    </message>
    <message>
        <source>Inicializa todos los aciertos</source>
        <translation>Limpa todos os acertos</translation>
    </message>
    <message>
        <source>Selecciona todos los aciertos</source>
        <translation>Seleciona todos os acertos</translation>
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
    <name>frmFiltroALTOSBAJOS</name>
    <message>
        <source>01 al 24 : </source>
        <translation>01 a 24 : </translation>
    </message>
    <message>
        <source>25 al 50 : </source>
        <translation>25 a 50 : </translation>
    </message>
    <message>
        <source>BAJOS Y ALTOS</source>
        <translation>BAIXOS E ALTOS</translation>
    </message>
</context>
<context>
    <name>frmFiltroDECENAS</name>
    <message>
        <source>DECENAS</source>
        <translation>DEZENAS</translation>
    </message>
    <message>
        <source>del 01 al 09 : </source>
        <translation>de 01 a 09 : </translation>
    </message>
    <message>
        <source>del 10 al 19 : </source>
        <translation>de 10 a 19 : </translation>
    </message>
    <message>
        <source>del 20 al 29 : </source>
        <translation>de 20 a 29 : </translation>
    </message>
    <message>
        <source>del 30 al 39 : </source>
        <translation>de 30 a 39 : </translation>
    </message>
    <message>
        <source>del 40 al 50 : </source>
        <translation>de 40 a 50 : </translation>
    </message>
</context>
<context>
    <name>frmFiltroDISTANCIAS</name>
    <message>
        <source>DISTANCIAS</source>
        <translation>DISTÂNCIAS</translation>
    </message>
    <message>
        <source>Distancias Ordenadas :</source>
        <translation>Distâncias Ordenadas :</translation>
    </message>
    <message>
        <source>General (números del 1 al 5) :         -</source>
        <translation>Geral (números de 1 a 5) :         -</translation>
    </message>
    <message>
        <source>Números 1 y 2 :         -</source>
        <translation>Números 1 e 2 :         -</translation>
    </message>
    <message>
        <source>Números 2 y 3 :         -</source>
        <translation>Números 2 e 3 :         -</translation>
    </message>
    <message>
        <source>Números 3 y 4 :         -</source>
        <translation>Números 3 e 4 :         -</translation>
    </message>
    <message>
        <source>Números 4 y 5 :         -</source>
        <translation>Números 4 e 5 :         -</translation>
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
        <translation>GRUPOS DE NÚMEROS</translation>
    </message>
</context>
<context>
    <name>frmFiltroGRURELACIONADOS</name>
    <message>
        <source>ACIERTOS EN CUALQUIERA DE LOS SUBGRUPOS</source>
        <translation>ACERTOS EM QUALQUER UM DOS SUBGRUPOS</translation>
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
        <translation>Ímpares</translation>
    </message>
    <message>
        <source>PARES E IMPARES</source>
        <translation>PARES E ÍMPARES</translation>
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
        <translation>POSIÇÕES</translation>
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
        <translation>SOMAS</translation>
    </message>
    <message>
        <source>Suma Máxima :</source>
        <translation>Soma Máxima :</translation>
    </message>
    <message>
        <source>Suma Mínima :</source>
        <translation>Soma Mínima :</translation>
    </message>
</context>
<context>
    <name>frmFiltroTERMINACIONES</name>
    <message>
        <source>Máximo valor permitido 45(09,19,29,39,49)</source>
        <translation>Valor máximo permitido 45(09,19,29,39,49)</translation>
    </message>
    <message>
        <source>Mínimo valor permitido 0(10,20,30,40,50)</source>
        <translation>Valor mínimo permitido 0(10,20,30,40,50)</translation>
    </message>
    <message>
        <source>Suma de Terminaciones :          -</source>
        <translation>Soma de Terminações :          -</translation>
    </message>
    <message>
        <source>TERMINACIONES</source>
        <translation>TERMINAÇÕES</translation>
    </message>
    <message>
        <source>Terminados en </source>
        <translation>Terminados em </translation>
    </message>
</context>
<context>
    <name>frmImprimir</name>
    <message>
        <source>no hay impresora elegida</source>
        <translation>nenhuma impressora escolhida</translation>
    </message>
</context>
</TS>
