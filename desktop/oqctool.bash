# bash completion for oqctool, the command-line companion of OQCards.

# The sheet product ids `oqctool sheet` knows, as its --list-products prints them.
_oqctool_products()
{
    oqctool sheet --list-products 2>/dev/null | awk '{ print $1 }'
}

# The filer's groups, one a line as `oqctool filer groups` prints them, of the store the command
# line names (--program-dir DIR) or of the program's home; a name with spaces is quoted.
_oqctool_groups()
{
    local dir=$1 group
    local -a store=()
    [[ -n $dir ]] && store=(--program-dir "$dir")
    COMPREPLY=()
    while IFS= read -r group; do
        [[ -n $group && $group == "$cur"* ]] && COMPREPLY+=("$(printf '%q' "$group")")
    done < <(oqctool filer "${store[@]}" groups 2>/dev/null)
}

_oqctool()
{
    local cur prev words cword
    _init_completion || return

    local commands="info check upgrade export thumbnail sheet qr vcard merge filer carddav"
    # The command is the first word after oqctool; options before it are --help and --version.
    local command="" i
    for ((i = 1; i < cword; i++)); do
        if [[ ${words[i]} != -* ]]; then
            command=${words[i]}
            break
        fi
    done

    if [[ -z $command ]]; then
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W "--help --version" -- "$cur"))
        else
            COMPREPLY=($(compgen -W "$commands" -- "$cur"))
        fi
        return
    fi

    case $command in
        info | check | upgrade)
            if [[ $cur == -* ]]; then
                COMPREPLY=($(compgen -W "--help --" -- "$cur"))
            else
                _filedir '@(oqc|oqt)'
            fi
            ;;
        export)
            case $prev in
                --scale|--bleed) return ;;
                --trim)
                    COMPREPLY=($(compgen -W "85x55mm 90x50mm 90x55mm 3.5x2in" -- "$cur"))
                    return
                    ;;
            esac
            if [[ $cur == -* ]]; then
                COMPREPLY=($(compgen -W "--scale --card-only --print-shop --trim --bleed --help --" -- "$cur"))
            else
                # The card, then the picture (.bmp, .png or .pdf).
                _filedir '@(oqc|oqt|bmp|png|pdf)'
            fi
            ;;
        thumbnail)
            case $prev in
                -s | --size)
                    COMPREPLY=($(compgen -W "128 256 512" -- "$cur"))
                    return
                    ;;
            esac
            if [[ $cur == -* ]]; then
                COMPREPLY=($(compgen -W "-s --size --help" -- "$cur"))
            else
                _filedir '@(oqc|oqt|png)'
            fi
            ;;
        sheet)
            case $prev in
                --product)
                    COMPREPLY=($(compgen -W "$(_oqctool_products)" -- "$cur"))
                    return
                    ;;
                --copies | --start | --offset | --bleed | --search) return ;;
                --program-dir)
                    _filedir -d
                    return
                    ;;
            esac
            if [[ $cur == -* ]]; then
                COMPREPLY=($(compgen -W "--product --copies --start --crop-marks --outline --fit --offset --bleed --program-dir --list-products --all --search --help --" -- "$cur"))
            else
                _filedir '@(oqc|oqt|pdf)'
            fi
            ;;
        qr)
            case $prev in
                --module) return ;;
                --level)
                    COMPREPLY=($(compgen -W "L M Q H" -- "$cur"))
                    return
                    ;;
                --vcard)
                    _filedir '@(oqc|oqt)'
                    return
                    ;;
            esac
            if [[ $cur == -* ]]; then
                COMPREPLY=($(compgen -W "--module --level --vcard --help --" -- "$cur"))
            else
                _filedir '@(bmp|png)'
            fi
            ;;
        vcard)
            if [[ $prev == --version ]]; then
                COMPREPLY=($(compgen -W "3 4" -- "$cur"))
            elif [[ $cur == -* ]]; then
                COMPREPLY=($(compgen -W "--version --help --" -- "$cur"))
            else
                _filedir '@(oqc|oqt)'
            fi
            ;;
        merge)
            case $prev in
                --group) return ;;
                --program-dir)
                    _filedir -d
                    return
                    ;;
            esac
            if [[ $cur == -* ]]; then
                COMPREPLY=($(compgen -W "--group --create-group --program-dir --help --" -- "$cur"))
            else
                # The template, the contacts, then the folder for the cards.
                _filedir '@(oqc|oqt|vcf|csv)'
            fi
            ;;
        carddav)
            case $prev in
                --program-dir | --folder)
                    _filedir -d
                    return
                    ;;
                --password-file | --ca-file)
                    _filedir
                    return
                    ;;
                --template)
                    _filedir '@(oqc|oqt)'
                    return
                    ;;
                --user | --book) return ;;
            esac
            local sub="" j dir=""
            for ((j = i + 1; j < cword; j++)); do
                case ${words[j]} in
                    --program-dir)
                        ((j++))
                        dir=${words[j]}
                        ;;
                    --user | --password-file | --ca-file | --template | --folder | --book) ((j++)) ;;
                    -*) ;;
                    *)
                        sub=${words[j]}
                        break
                        ;;
                esac
            done
            if [[ -z $sub ]]; then
                if [[ $cur == -* ]]; then
                    COMPREPLY=($(compgen -W "--program-dir --help" -- "$cur"))
                else
                    COMPREPLY=($(compgen -W "link sync" -- "$cur"))
                fi
            elif [[ $cur == -* ]]; then
                if [[ $sub == link ]]; then
                    COMPREPLY=($(compgen -W "--user --password-file --ca-file --template --folder --book" -- "$cur"))
                else
                    COMPREPLY=($(compgen -W "--password-file --ca-file" -- "$cur"))
                fi
            elif ((cword == j + 1)); then
                _oqctool_groups "$dir"
            fi
            ;;
        filer)
            if [[ $prev == --program-dir ]]; then
                _filedir -d
                return
            fi
            # The subcommand and what follows it; the store a --program-dir names.
            local sub="" j dir=""
            for ((j = i + 1; j < cword; j++)); do
                case ${words[j]} in
                    --program-dir)
                        ((j++))
                        dir=${words[j]}
                        ;;
                    -*) ;;
                    *)
                        sub=${words[j]}
                        break
                        ;;
                esac
            done
            if [[ -z $sub ]]; then
                if [[ $cur == -* ]]; then
                    COMPREPLY=($(compgen -W "--program-dir --help" -- "$cur"))
                else
                    COMPREPLY=($(compgen -W "groups list add remove vcard" -- "$cur"))
                fi
                return
            fi
            case $sub in
                groups)
                    if ((cword == j + 1)); then
                        COMPREPLY=($(compgen -W "add rename remove move sort" -- "$cur"))
                    elif [[ ${words[j + 1]} == move ]] && ((cword == j + 3)); then
                        COMPREPLY=($(compgen -W "up down" -- "$cur"))
                    fi
                    ;;
                list)
                    if [[ $cur == -* ]]; then
                        COMPREPLY=($(compgen -W "--sort --search" -- "$cur"))
                    elif [[ $prev != --sort && $prev != --search ]]; then
                        _oqctool_groups "$dir"
                    fi
                    ;;
                add | remove)
                    # The group, then the card files.
                    if ((cword > j + 1)); then
                        _filedir '@(oqc|oqt)'
                    else
                        _oqctool_groups "$dir"
                    fi
                    ;;
                vcard)
                    if [[ $prev == --version ]]; then
                        COMPREPLY=($(compgen -W "3 4" -- "$cur"))
                    elif [[ $cur == -* ]]; then
                        COMPREPLY=($(compgen -W "--version" -- "$cur"))
                    elif ((cword > j + 1)); then
                        _filedir vcf
                    else
                        _oqctool_groups "$dir"
                    fi
                    ;;
            esac
            ;;
    esac
} &&
    complete -F _oqctool oqctool
