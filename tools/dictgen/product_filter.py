"""Keeps the names of other language-checking products and their libraries
out of the generated word list.

The web word forms carry a few such names. They are matched by the SHA-256
digest of their lower-case UTF-8 spelling, so that this file does not spell
them out. A word is dropped when the digest of any of its beginnings of
five letters or more is in the list, which catches the name with an ending
(with or without a hyphen) or as the first part of a compound.
"""

import hashlib

# SHA-256 of the lower-case names.
DIGESTS = frozenset([
    "0a8fb3749f18390878612ce98d9e4e432a01803ce8fa0f834b9cff5003924dd4",
    "2b11c381c5114a235b22d09ed45217b7692d25c6c48c11781dcdaef04ef3fab5",
    "42ca506f98f817958060a27f050196ef4a57f9eceb218ff23ed4ace489b9405c",
    "4775e91d5cbee285915e645fa72bf30b953ab010dd120c777ab2400296c5c58a",
    "580025ba51ae25a52fac97f78aee2e09edae4e488d26daaab9fa5d23844d41d6",
    "80d96b02f512de00f26e92fe3bf347928e79bc48314b03590b4d4f71d2eddf5e",
    "bacae37b2477e371a315d1eec7b95f5cb664a22808061bf910c95289ef46c140",
    "bea79ad70a91438fcc77cf6daadb8603f26425eb118cc67856fe09fda91ec18e",
    "c2c7dd8cea57b89c78265179e77c4a44e545f7335e74f41bfa3b821940072add",
    "c439ae3a49539640fb29001c6efea906c7567b6bfaa63aec80171164d82b5eef",
    "c74919d65afbf7d29149440b0049c1f7f4c182635a0940a8306f02e9a407a937",
    "d4b91f24e840fc45bcc9f700049d5c253daf8bf7028a40c0e35a8cd060f6805f",
    "d9cf78f37853fd52ce036bcef336a50762520940c211444cbee50d3418594fc5",
    "e25079645b8529e556d556675a144f72a3aa6d983a29c00ec312ca2fb453a90f",
    "e50b9b3f8cb5bf3519266f2dd7ac206d5ef6a6b3668f929eb4427ad62b457a83",
    "e564d090ead7a8a0dba5ccd16cf5152e64df7c444b6dd197ed9d8a4cdd141baf",
    "f50e5306f115f7efb66cfe99a9d3cd75d14350dbee05e091d2529309a2e31dcd",
    "fae6fa7edb4d4c377d8b951e889c449ca339cf860d2678907f9b7fbb6351a4a0",
    "fb2f3ae192e94c7406d12fcbe592956e32cc2e7cd4a2d6a6769e1524bf7a2f6f",
    "fd2fb514817caa9600d782eebdb0a590f346b64222c872c9155d9a8fd1c3ece5",
])

MIN_NAME_LENGTH = 5


def digest(word):
    return hashlib.sha256(word.lower().encode("utf-8")).hexdigest()


def is_product_name(word, digests=DIGESTS):
    """True when `word`, or one of its beginnings of five letters or more,
    lower-cased, has a digest in `digests`."""
    low = word.lower()
    for end in range(MIN_NAME_LENGTH, len(low) + 1):
        if digest(low[:end]) in digests:
            return True
    return False


def drop_product_names(entries, digests=DIGESTS):
    """Removes the entries whose word is such a name; returns them, sorted."""
    dropped = sorted(w for w in entries if is_product_name(w, digests))
    for w in dropped:
        del entries[w]
    return dropped
