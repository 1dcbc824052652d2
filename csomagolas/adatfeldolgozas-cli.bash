# Bash completion of adatfeldolgozas-cli: its commands, listing styles,
# options and their values, data files (*.dat first, then any file) and the
# import's CSV files (*.csv first).
# Installed as /usr/share/bash-completion/completions/adatfeldolgozas-cli.

# A command and the words that follow it, in order: "stilus" a listing style,
# "fajl" a file name, "csv" a CSV file's; "fajl..." any number of file names.
_adatfeldolgozas_cli_parancsok=(
    "generalas   fajl..."
    "maxtanszek  fajl"
    "lista       stilus fajl"
    "kimutatas   fajl"
    "export      fajl"
    "import      csv fajl"
)
_adatfeldolgozas_cli_stilusok="sima maskent tanszekenkent osszegfok"

# An option: its long name, its short letter ("-" for none), the commands it
# belongs to (comma-separated; "*" for anywhere, before the command too), and
# what its value completes to: words, <szam> for a number and <nev> for a name
# (nothing to offer), <fajl> for a file name, <pdf> for a PDF file's name,
# <celfajl> for any file name to write, <elvalaszto> for a CSV separator. An
# option without a value has no fourth field. Where a command takes only some
# of the words, _adatfeldolgozas_cli_parancs_ertekek says which.
# The same table as the program's (its --help lists them, and each command's
# words in its usage line; the test compares).
_adatfeldolgozas_cli_kapcsolok=(
    "--laphossz  -l  generalas,lista  <szam>"
    "--kodolas     -k  lista,export,import  utf8 cp1250 auto"
    "--pdf         -   lista                <pdf>"
    "--egyseg      -   lista                <nev>"
    "--lapfej      -   lista"
    "--formatum    -f  kimutatas,export     szoveg csv svg png pdf xlsx"
    "--alak        -   export               rekord tabla"
    "--celfajl     -o  kimutatas,export     <celfajl>"
    "--elvalaszto  -   export,import        <elvalaszto>"
    "--egyetem     -   import               <nev>"
    "--ellenorzes  -   import"
    "--help      -h  *"
    "--version   -V  *"
)

# The options a shortening of which needs more letters (the program's table
# says the same): an option added later leaves the older ones' shortenings.
declare -A _adatfeldolgozas_cli_legrovidebb=([--lapfej]=6)

# Whether $1 is a shortening of the long name $2 the program takes.
_adatfeldolgozas_cli_rovidites() {
    [[ $1 == --?* && $2 == "$1"* && ${#1} -ge ${_adatfeldolgozas_cli_legrovidebb[$2]:-0} ]]
}

# The value words of option $1, a long name (shortened as far as it stays
# unambiguous) or a short one ("-l"): "" when it takes none, "-" when unknown.
_adatfeldolgozas_cli_ertekek() {
    local sor nev rovid helyek ertekek talalt="-" db=0
    for sor in "${_adatfeldolgozas_cli_kapcsolok[@]}"; do
        read -r nev rovid helyek ertekek <<< "$sor"
        if [[ $nev == "$1" || $rovid == "$1" ]]; then
            printf '%s' "$ertekek"
            return
        fi
        if _adatfeldolgozas_cli_rovidites "$1" "$nev"; then
            talalt=$ertekek
            db=$((db + 1))
        fi
    done
    ((db == 1)) && printf '%s' "$talalt" || printf '%s' -
}

# The value words of option $1 (as _adatfeldolgozas_cli_ertekek takes it)
# after command $2: only those the command takes.
_adatfeldolgozas_cli_parancs_ertekek() {
    local ertekek nev="" sor hosszu rovid
    ertekek=$(_adatfeldolgozas_cli_ertekek "$1")
    for sor in "${_adatfeldolgozas_cli_kapcsolok[@]}"; do
        read -r hosszu rovid _ <<< "$sor"
        if [[ $hosszu == "$1" || $rovid == "$1" ]] || _adatfeldolgozas_cli_rovidites "$1" "$hosszu"; then
            nev=$hosszu
        fi
    done
    case $nev:$2 in
        --kodolas:import) ;;
        --kodolas:*) ertekek="utf8 cp1250" ;;
        --formatum:export) ertekek="csv xlsx" ;;
        --formatum:*) ertekek="szoveg csv svg png pdf" ;;
        --elvalaszto:import) ertekek="<elvalaszto-auto>" ;;
        --alak:export) ;;
        --alak:*) ertekek="" ;;
    esac
    printf '%s' "$ertekek"
}

# CSV separators starting with $1, the ";" escaped for the shell; "auto" too
# when $2 is set.
_adatfeldolgozas_cli_elvalasztok() {
    local szo
    for szo in , '\;' tab ${2:+auto}; do
        [[ $szo == "$1"* || ( $szo == '\;' && $1 == ";" ) ]] && COMPREPLY+=("$szo")
    done
}

# The long options that may follow command $1 ("" before the command).
_adatfeldolgozas_cli_kapcsolo_nevek() {
    local sor nev rovid helyek ertekek
    for sor in "${_adatfeldolgozas_cli_kapcsolok[@]}"; do
        read -r nev rovid helyek ertekek <<< "$sor"
        if [[ $helyek == "*" || ( -n $1 && ,$helyek, == *,"$1",* ) ]]; then
            printf '%s\n' "$nev"
        fi
    done
}

# A word of short options ("-l30", "-kc", "-hV"), read as getopt_long reads
# it. Prints the letter whose value the word leaves to the next word ("-k"
# for "-k"); the letter that takes the rest of the word as its value, and
# that rest ("-k=c" for "-kc"); "!" for a letter no option has; nothing when
# the word is whole.
_adatfeldolgozas_cli_rovidek() {
    local i betu ertekek
    for ((i = 1; i < ${#1}; i++)); do
        betu=${1:i:1}
        ertekek=$(_adatfeldolgozas_cli_ertekek "-$betu")
        if [[ $ertekek == - ]]; then
            printf '%s' '!'
            return
        fi
        [[ -z $ertekek ]] && continue
        if ((i + 1 < ${#1})); then
            printf '%s' "-$betu=${1:i+1}"
        else
            printf '%s' "-$betu"
        fi
        return
    done
}

# File names starting with $1: data files (*.dat) and folders; every file
# when no data file matches.
_adatfeldolgozas_cli_fajlok() {
    local IFS=$'\n' mappa
    COMPREPLY=($(compgen -f -X '!*.[dD][aA][tT]' -- "$1"))
    if ((${#COMPREPLY[@]} > 0)); then
        for mappa in $(compgen -d -- "$1"); do
            [[ $mappa == *.[dD][aA][tT] ]] || COMPREPLY+=("$mappa")
        done
    else
        COMPREPLY=($(compgen -f -- "$1"))
    fi
    compopt -o filenames 2> /dev/null
}

# File names starting with $1 for a CSV to read: *.csv files and folders;
# every file when no CSV matches.
_adatfeldolgozas_cli_csv_fajlok() {
    local IFS=$'\n'
    COMPREPLY=($(compgen -f -X '!*.[cC][sS][vV]' -- "$1") $(compgen -d -- "$1"))
    ((${#COMPREPLY[@]} > 0)) || COMPREPLY=($(compgen -f -- "$1"))
    compopt -o filenames 2> /dev/null
}

# File names starting with $1 for a PDF to write: *.pdf files and folders;
# every file when no PDF matches.
_adatfeldolgozas_cli_pdf_fajlok() {
    local IFS=$'\n'
    COMPREPLY=($(compgen -f -X '!*.[pP][dD][fF]' -- "$1") $(compgen -d -- "$1"))
    ((${#COMPREPLY[@]} > 0)) || COMPREPLY=($(compgen -f -- "$1"))
    compopt -o filenames 2> /dev/null
}

_adatfeldolgozas_cli() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    local parancs="" szo ertekek varo="" vege="" sor nev rovid
    local -a szabad=()  # the words after the command that are neither options nor values
    local i
    for ((i = 1; i < COMP_CWORD; i++)); do
        szo=${COMP_WORDS[i]}
        if [[ -n $varo ]]; then  # the value of the option before it
            [[ $szo == "=" ]] || varo=""  # bash splits "--laphossz=20" at "="
        elif [[ -z $vege && $szo == -- ]]; then
            vege=1
        elif [[ -z $vege && $szo == --?* ]]; then
            ertekek=$(_adatfeldolgozas_cli_ertekek "${szo%%=*}")
            [[ $szo != *=* && -n $ertekek && $ertekek != - ]] && varo=$szo
        elif [[ -z $vege && $szo == -?* ]]; then
            rovid=$(_adatfeldolgozas_cli_rovidek "$szo")
            [[ $rovid == -? ]] && varo=$rovid
        elif [[ -z $parancs ]]; then
            parancs=$szo
        else
            szabad+=("$szo")
        fi
    done

    COMPREPLY=()
    if [[ -n $varo ]]; then
        [[ $cur == "=" ]] && cur=""
        ertekek=$(_adatfeldolgozas_cli_parancs_ertekek "$varo" "$parancs")
        case $ertekek in
            "<szam>" | "<nev>") ;;
            "<elvalaszto>") _adatfeldolgozas_cli_elvalasztok "$cur" ;;
            "<elvalaszto-auto>") _adatfeldolgozas_cli_elvalasztok "$cur" auto ;;
            "<fajl>") _adatfeldolgozas_cli_fajlok "$cur" ;;
            "<pdf>") _adatfeldolgozas_cli_pdf_fajlok "$cur" ;;
            "<celfajl>")
                local IFS=$'\n'
                COMPREPLY=($(compgen -f -- "$cur"))
                compopt -o filenames 2> /dev/null
                ;;
            *) COMPREPLY=($(compgen -W "$ertekek" -- "$cur")) ;;
        esac
        return
    fi
    if [[ -z $vege && $cur == --*=* ]]; then  # "=" is not a word break here
        ertekek=$(_adatfeldolgozas_cli_parancs_ertekek "${cur%%=*}" "$parancs")
        [[ $ertekek == "<"* || $ertekek == - ]] && return
        COMPREPLY=($(compgen -P "${cur%%=*}=" -W "$ertekek" -- "${cur#*=}"))
        return
    fi
    if [[ -z $vege && $cur == -[!-]* ]]; then  # short options: their value, or the word whole
        rovid=$(_adatfeldolgozas_cli_rovidek "$cur")
        case $rovid in
            -?=*)
                ertekek=$(_adatfeldolgozas_cli_parancs_ertekek "${rovid%%=*}" "$parancs")
                [[ $ertekek == "<"* ]] && return
                COMPREPLY=($(compgen -P "${cur%"${rovid#*=}"}" -W "$ertekek" -- "${rovid#*=}"))
                ;;
            "!") ;;
            *) COMPREPLY=("$cur") ;;
        esac
        return
    fi
    if [[ -z $vege && $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$(_adatfeldolgozas_cli_kapcsolo_nevek "$parancs")" -- "$cur"))
        return
    fi
    if [[ -z $parancs ]]; then
        local nevek=""
        for sor in "${_adatfeldolgozas_cli_parancsok[@]}"; do
            nevek+=" ${sor%% *}"
        done
        COMPREPLY=($(compgen -W "$nevek" -- "$cur"))
        return
    fi

    # The free word at the cursor, by the command's list of words.
    local -a szavak=(fajl...)
    for sor in "${_adatfeldolgozas_cli_parancsok[@]}"; do
        read -r nev szo <<< "$sor"
        [[ $nev == "$parancs" ]] && read -r -a szavak <<< "$szo"
    done
    local n=${#szabad[@]} utolso=$((${#szavak[@]} - 1))
    if ((n > utolso)); then
        [[ ${szavak[utolso]} == *... ]] || return
        n=$utolso
    fi
    case ${szavak[n]%...} in
        stilus) COMPREPLY=($(compgen -W "$_adatfeldolgozas_cli_stilusok" -- "$cur")) ;;
        fajl) _adatfeldolgozas_cli_fajlok "$cur" ;;
        csv) _adatfeldolgozas_cli_csv_fajlok "$cur" ;;
    esac
}
complete -F _adatfeldolgozas_cli adatfeldolgozas-cli
