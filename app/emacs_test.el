;;; emacs_test.el --- Lexorn driven by Emacs's own spelling clients -*- lexical-binding: t -*-

;; Run by emacs_test.sh: emacs --batch -Q -l emacs_test.el, with LEXORN
;; naming the program and LEXORN_TEST_DIR a fresh folder. Each check that
;; fails is printed; the exit status is the number of failures.

(require 'ispell)
(require 'flyspell)
(require 'cl-lib)

(defvar lexorn-failures 0)

(defun lexorn-check (name got expected)
  (if (equal got expected)
      (message "ok: %s" name)
    (setq lexorn-failures (1+ lexorn-failures))
    (message "FAIL: %s\n  got:      %S\n  expected: %S" name got expected)))

(defconst lexorn-dir (file-name-as-directory (getenv "LEXORN_TEST_DIR")))
(defconst lexorn-words (expand-file-name "szavaim.txt" lexorn-dir))

;; The settings the README gives.
(setq ispell-program-name (getenv "LEXORN"))
(setq ispell-local-dictionary-alist
      '(("magyar" "[[:alpha:]]" "[^[:alpha:]]" "[-]" t nil nil utf-8)))
(setq ispell-dictionary "magyar")
(setq ispell-personal-dictionary lexorn-words)
(setq ispell-silently-savep t)
(setq flyspell-issue-message-flag nil)

(defun lexorn-marked-words ()
  "The words of the buffer that flyspell marks, in order."
  (let (words)
    (dolist (o (overlays-in (point-min) (point-max)))
      (when (flyspell-overlay-p o)
        (push (cons (overlay-start o)
                    (buffer-substring-no-properties (overlay-start o) (overlay-end o)))
              words)))
    (mapcar #'cdr (sort words (lambda (a b) (< (car a) (car b)))))))

(defun lexorn-flyspell (text)
  (with-temp-buffer
    (set-buffer-file-coding-system 'utf-8)
    (insert text)
    (flyspell-mode 1)
    (flyspell-buffer)
    (prog1 (lexorn-marked-words)
      (flyspell-mode -1))))

(defconst lexorn-text
  "A helyesirás ellenőrzése fontos a kőzösségek számára.\nA szöveg magyar nyelvű, és a házak szépek.\n")

;; A short buffer: flyspell asks about each word through the pipe (-a).
(lexorn-check "flyspell-buffer marks the misspelt words (pipe)"
              (lexorn-flyspell lexorn-text)
              '("helyesirás" "kőzösségek"))

;; A long buffer: flyspell lists its misspellings with -l, then looks each
;; one up in turn, so a word misspelt twice must be listed twice.
(lexorn-check "flyspell-buffer marks every occurrence (list mode)"
              (lexorn-flyspell (concat lexorn-text (make-string 1200 ?\s) "\n" lexorn-text))
              '("helyesirás" "kőzösségek" "helyesirás" "kőzösségek"))

;; ispell-word offers the suggestions; the choice loop is replaced by one
;; that records what it was offered and keeps the word.
(let (offered)
  (with-temp-buffer
    (insert "A kőzösségek")
    (goto-char (point-max))
    (cl-letf (((symbol-function 'ispell-command-loop)
               (lambda (miss _guess word _start _end)
                 (setq offered (cons word miss))
                 nil)))
      (ispell-word)))
  (lexorn-check "ispell-word offers the correction"
                (and offered (car offered)) "kőzösségek")
  (lexorn-check "ispell-word's suggestions hold közösségek"
                (and (member "közösségek" (cdr offered)) t) t))

;; ispell-buffer walks the misspellings through the pipe, placing each by
;; its offset in the line; a wrong offset stops it with a misalignment.
(let (offered)
  (with-temp-buffer
    (insert "Ez a kőzösségek és a helyesirás szép.\nMásodik sor: kőzösségek.\n")
    (cl-letf (((symbol-function 'ispell-command-loop)
               (lambda (_miss _guess word start _end)
                 (push (cons word (buffer-substring-no-properties
                                   start (+ start (length word))))
                       offered)
                 nil)))
      (ispell-buffer)))
  (lexorn-check "ispell-buffer finds each misspelling where it stands"
                (nreverse offered)
                '(("kőzösségek" . "kőzösségek") ("helyesirás" . "helyesirás")
                  ("kőzösségek" . "kőzösségek"))))

;; ispell-word on a correct word says so and changes nothing.
(with-temp-buffer
  (insert "házak")
  (lexorn-check "ispell-word accepts a correct word"
                (ispell-word nil t) nil)
  (lexorn-check "the buffer is unchanged" (buffer-string) "házak"))

;; The personal word list: flyspell's "save word" sends *word and #.
(with-temp-buffer
  (insert "A frobnikátor működik.")
  (flyspell-mode 1)
  (flyspell-buffer)
  (lexorn-check "an unknown word is marked first" (lexorn-marked-words) '("frobnikátor"))
  (goto-char (point-min))
  (search-forward "frobnikátor")
  (let ((end (point)) (start (- (point) (length "frobnikátor"))))
    (flyspell-do-correct 'save nil "frobnikátor" start start end (point)))
  ;; Wait for the save: ask one more question, which the checker answers
  ;; only after it has handled the lines before it.
  (ispell-send-string "%\n^alma\n")
  (while (progn (accept-process-output ispell-process 5)
                (not (string= "" (car ispell-filter)))))
  (flyspell-mode -1))
(lexorn-check "the personal word list is saved"
              (with-temp-buffer
                (insert-file-contents lexorn-words)
                (buffer-string))
              "frobnikátor\n")
;; A new process reads the list: the word is accepted from now on.
(ispell-kill-ispell t)
(lexorn-check "the saved word is accepted by a new process"
              (lexorn-flyspell "A frobnikátor működik, a kőzösségek nem.")
              '("kőzösségek"))

(ispell-kill-ispell t)
(message "emacs test: %d failure(s)" lexorn-failures)
(kill-emacs (min lexorn-failures 100))
